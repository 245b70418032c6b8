/*
 * Converts a whole answer paper to and from JSON through a table of fields, makes changed copies
 * and prints it for logs. Reading goes down from the paper to its sections, their questions and
 * the options, each level using the fromJson of the next; writing takes the same path through
 * toJson.
 */
#include "app/models/tests/test_answer_paper.h"

#include "app/models/record_field_kinds.h"
#include "app/models/record_fields.h"
#include "app/models/tests/record_debug_text.h"

#include <array>

namespace {

using Paper = TestAnswerPaper;

// Each row serves both directions, and the row order is the order of the written keys.
constexpr auto kTestAnswerPaperFields = std::to_array<RecordField<Paper>>({
    requiredBoolean<&Paper::completed>("completed"),
    requiredInteger<&Paper::currentSectionPosition>("current_section_position"),
    requiredText<&Paper::examTheme>("exam_theme"),
    asReceived<&Paper::freeFlag>("free_flag"),
    requiredText<&Paper::id>("id"),
    requiredText<&Paper::marks>("marks"),
    requiredText<&Paper::questions>("questions"),
    requiredRecords<&Paper::testSections, &TestAnswerSection::fromJson, &TestAnswerSection::toJson>("test_sections"),
    requiredText<&Paper::testSeriesId>("test_series_id"),
    requiredText<&Paper::time>("time"),
    requiredInteger<&Paper::timeRemaining>("time_remaining"),
    requiredText<&Paper::title>("title"),
    optionalBoolean<&Paper::hasTranslation>("has_translation"),
});

static_assert(kTestAnswerPaperFields.size() == 13);

} // namespace

TestAnswerPaper TestAnswerPaper::fromJson(const tk::Json& json)
{
    return readFields<Paper>(json, kTestAnswerPaperFields);
}

TestAnswerPaper TestAnswerPaper::fromRawJson(const QString& text)
{
    return fromJson(tk::parseJson(text));
}

tk::Json TestAnswerPaper::toJson() const
{
    return writeFields<Paper>(*this, kTestAnswerPaperFields);
}

TestAnswerPaper TestAnswerPaper::copyWith(const Changes& changes) const
{
    TestAnswerPaper copy = *this;
    // An unset change keeps the sections, while a given empty list removes them all.
    copy.testSections = changes.testSections.value_or(testSections);
    copy.timeRemaining = changes.timeRemaining.value_or(timeRemaining);
    return copy;
}

QString TestAnswerPaper::toString() const
{
    // The sections print through their own toString, which in turn prints their questions.
    return recordDebugText(u"TestAnswerPaper", toJson(), {{"test_sections", recordListDebugText(testSections)}});
}
