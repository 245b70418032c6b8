/*
 * Reads and writes one doubt through a single table that pairs each JSON key with a member and a
 * kind of value. Both directions hand that table to the shared record helpers, so a key is spelled
 * in one place. A new member needs a row here as well as its declaration, or it is neither read
 * nor written.
 */
#include "app/models/community/doubt_data.h"

#include "app/models/record_field_kinds.h"
#include "app/models/record_fields.h"

#include <array>

namespace {

// Wire order, which toJson keeps.
constexpr auto kDoubtDataFields = std::to_array<RecordField<DoubtData>>({
    requiredText<&DoubtData::id>("id"),
    requiredText<&DoubtData::doubt>("doubt"),
    requiredText<&DoubtData::examId>("exam_id"),
    requiredText<&DoubtData::userId>("user_id"),
    requiredText<&DoubtData::userName>("user_name"),
    requiredText<&DoubtData::courseId>("course_id"),
    requiredText<&DoubtData::teacherId>("teacher_id"),
    requiredText<&DoubtData::teacherName>("teacher_name"),
    requiredText<&DoubtData::image>("image"),
    requiredText<&DoubtData::status>("status"),
    requiredText<&DoubtData::timestamp>("timestamp"),
    dateTime<&DoubtData::datetime>("datetime"),
});

} // namespace

DoubtData DoubtData::fromJson(const tk::Json& json)
{
    return readFields<DoubtData>(json, kDoubtDataFields);
}

tk::Json DoubtData::toJson() const
{
    return writeFields<DoubtData>(*this, kDoubtDataFields);
}
