/*
 * Converts one section to and from JSON through a table of fields, swaps in a new question list on
 * a copy, and prints the section for logs. It is the middle level of an answer paper, handing each
 * question on to QuestionDetails.
 */
#include "app/models/tests/test_answer_section.h"

#include "app/models/record_field_kinds.h"
#include "app/models/record_fields.h"
#include "app/models/tests/record_debug_text.h"

#include <array>
#include <utility>

namespace {

using Section = TestAnswerSection;

// Both lists use the same converters, so translated questions must meet the same rules as primary
// ones. A section without a translation still needs the key, with an empty list.
constexpr auto kTestAnswerSectionFields = std::to_array<RecordField<Section>>({
    requiredInteger<&Section::maxQuestion>("max_question"),
    booleanOrFalse<&Section::sectionCompleted>("section_completed"),
    requiredText<&Section::sectionId>("section_id"),
    requiredText<&Section::sectionImageLink>("section_image_link"),
    requiredText<&Section::sectionTitle>("section_title"),
    requiredText<&Section::cutoffScore>("cutoff_score"),
    requiredText<&Section::isOptional>("is_optional"),
    requiredText<&Section::partTitle>("part_title"),
    requiredRecords<&Section::questions, &QuestionDetails::fromJson, &QuestionDetails::toJson>("questions"),
    requiredRecords<&Section::translation, &QuestionDetails::fromJson, &QuestionDetails::toJson>("translation"),
});

} // namespace

TestAnswerSection TestAnswerSection::fromJson(const tk::Json& json)
{
    return readFields<Section>(json, kTestAnswerSectionFields);
}

tk::Json TestAnswerSection::toJson() const
{
    return writeFields<Section>(*this, kTestAnswerSectionFields);
}

TestAnswerSection TestAnswerSection::copyWith(QList<QuestionDetails> questions) const
{
    TestAnswerSection copy = *this;
    // The list was taken by value, so it can be moved in; the copy's translation is not adjusted
    // to match it.
    copy.questions = std::move(questions);
    return copy;
}

QString TestAnswerSection::toString() const
{
    return recordDebugText(
        u"TestAnswerSection", toJson(),
        {{"questions", recordListDebugText(questions)}, {"translation", recordListDebugText(translation)}});
}
