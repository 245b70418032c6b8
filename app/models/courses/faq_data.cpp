/*
 * Reads and writes a question through one table that pairs each JSON key with its member, so both
 * directions use the same keys.
 */
#include "app/models/courses/faq_data.h"

#include "app/models/record_fields.h"

#include <array>

namespace {

// Row order is the key order of toJson, so a new row goes where its field stands in the struct.
constexpr auto kFaqDataFields = std::to_array<RecordField<FaqData>>({
    optionalText<&FaqData::id>("id"),
    optionalText<&FaqData::courseId>("course_id"),
    optionalText<&FaqData::folderCourses>("folder_courses"),
    optionalText<&FaqData::question>("question"),
    optionalText<&FaqData::answer>("answer"),
    optionalText<&FaqData::sortingparam>("sortingparam"),
    optionalText<&FaqData::datetime>("datetime"),
    optionalText<&FaqData::deleted>("deleted"),
});

} // namespace

FaqData FaqData::fromJson(const tk::Json& json)
{
    return readFields<FaqData>(json, kFaqDataFields);
}

tk::Json FaqData::toJson() const
{
    return writeFields<FaqData>(*this, kFaqDataFields);
}
