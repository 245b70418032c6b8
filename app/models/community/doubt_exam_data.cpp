/*
 * Converts one exam entry to and from JSON by way of a table of keys and members, which the
 * reading and the writing function share.
 */
#include "app/models/community/doubt_exam_data.h"

#include "app/models/record_field_kinds.h"
#include "app/models/record_fields.h"

#include <array>

namespace {

// The rows follow the key order that toJson documents, so moving one changes the written form.
constexpr auto kDoubtExamDataFields = std::to_array<RecordField<DoubtExamData>>({
    requiredText<&DoubtExamData::id>("id"),
    requiredText<&DoubtExamData::examName>("exam_name"),
    requiredText<&DoubtExamData::status>("status"),
    dateTime<&DoubtExamData::datetime>("datetime"),
});

} // namespace

DoubtExamData DoubtExamData::fromJson(const tk::Json& json)
{
    return readFields<DoubtExamData>(json, kDoubtExamDataFields);
}

tk::Json DoubtExamData::toJson() const
{
    return writeFields<DoubtExamData>(*this, kDoubtExamDataFields);
}
