/*
 * Reads and writes a recorded class through a key table joined from the runs it shares with live
 * and upcoming classes.
 */
#include "app/models/courses/free_course_recorded_data.h"

#include "app/models/courses/free_course_class_fields.h"

namespace {

using namespace free_course_class_fields;

// ypdf_link2 follows ypdf_link, the last key of the links, and comes before save_flag. The runs
// give 12 + 3 + 1 + 1 = 17 keys.
constexpr auto kFreeCourseRecordedDataFields =
    joinFields(head<FreeCourseRecordedData>(), links<FreeCourseRecordedData>(),
               std::to_array<RecordField<FreeCourseRecordedData>>(
                   {requiredText<&FreeCourseRecordedData::ypdfLink2>("ypdf_link2")}),
               tail<FreeCourseRecordedData>());

} // namespace

FreeCourseRecordedData FreeCourseRecordedData::fromJson(const tk::Json& json)
{
    return readFields<FreeCourseRecordedData>(json, kFreeCourseRecordedDataFields);
}

tk::Json FreeCourseRecordedData::toJson() const
{
    return writeFields<FreeCourseRecordedData>(*this, kFreeCourseRecordedDataFields);
}
