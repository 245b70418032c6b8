/*
 * Reads and writes a live or upcoming class through a key table joined from the runs it shares
 * with recorded classes.
 */
#include "app/models/courses/free_course_live_upcoming_data.h"

#include "app/models/courses/free_course_class_fields.h"

namespace {

using namespace free_course_class_fields;

// strtotime stands right after date_and_time, the last key of the head, and is the one key that
// may be null. The runs give 12 + 1 + 3 + 1 = 17 keys.
constexpr auto kFreeCourseLiveUpcomingDataFields =
    joinFields(head<FreeCourseLiveUpcomingData>(),
               std::to_array<RecordField<FreeCourseLiveUpcomingData>>(
                   {optionalInteger<&FreeCourseLiveUpcomingData::strtotime>("strtotime")}),
               links<FreeCourseLiveUpcomingData>(), tail<FreeCourseLiveUpcomingData>());

} // namespace

FreeCourseLiveUpcomingData FreeCourseLiveUpcomingData::fromJson(const tk::Json& json)
{
    return readFields<FreeCourseLiveUpcomingData>(json, kFreeCourseLiveUpcomingDataFields);
}

tk::Json FreeCourseLiveUpcomingData::toJson() const
{
    return writeFields<FreeCourseLiveUpcomingData>(*this, kFreeCourseLiveUpcomingDataFields);
}
