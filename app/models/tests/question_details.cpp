/*
 * Converts a question to and from JSON through one table of fields, makes changed copies, and
 * works out from the options how the question is answered. Each table row pairs a key with its
 * reader and writer, so fromJson and toJson cannot drift apart in their keys. The log text is
 * built from toJson and therefore depends on the table's order too.
 */
#include "app/models/tests/question_details.h"

#include "app/models/record_field_kinds.h"
#include "app/models/record_fields.h"
#include "app/models/tests/record_debug_text.h"
#include "toolkit/json/format_error.h"
#include "toolkit/text/number_parse.h"

#include <algorithm>
#include <array>

namespace {

using Question = QuestionDetails;

// The question state: an integer, or an integer written as decimal text.
constexpr RecordField<Question> questionState(std::string_view key)
{
    // The text form is not kept: a state received as "2" is held as 2 and written back as the
    // number 2.
    return {key,
            [](const tk::StrictReader& json, std::string_view name, Question& question) {
                // Only a text takes the parsing path; anything else, a missing key included, is
                // left to integer() to accept or reject.
                if (!json.raw(name).is_string()) {
                    question.state = json.integer(name);
                    return;
                }
                const QString text = json.text(name);
                const std::optional<qint64> number = tk::parseInteger(text);
                if (!number) {
                    throw tk::FormatError("expected a whole number, got \"" + text.toStdString() + '"',
                                          std::string(name));
                }
                question.state = *number;
            },
            [](const Question& question) { return tk::Json(question.state); }};
}

// An integer that reads as 0 when absent or null.
constexpr RecordField<Question> timeConsumed(std::string_view key)
{
    return {key,
            [](const tk::StrictReader& json, std::string_view name, Question& question) {
                // An absent time is not remembered as absent: it is written back as 0.
                question.timeConsumed = json.optInteger(name).value_or(0);
            },
            [](const Question& question) { return tk::Json(question.timeConsumed); }};
}

// Row order is the order of the written keys, and toString stops after "directive", so moving a
// row across that one changes what is logged.
constexpr auto kQuestionDetailsFields = std::to_array<RecordField<Question>>({
    asReceived<&Question::questionUiType>("question_ui_type"),
    requiredText<&Question::answer>("answer"),
    requiredText<&Question::concept_>("concept"),
    requiredText<&Question::difficultyLevel>("difficulty_level"),
    requiredText<&Question::exam>("exam"),
    requiredText<&Question::imageLink1>("image_link_1"),
    requiredText<&Question::imageLink2>("image_link_2"),
    requiredText<&Question::imageLink3>("image_link_3"),
    requiredText<&Question::negativeMarks>("negative_marks"),
    requiredText<&Question::positiveMarks>("positive_marks"),
    requiredText<&Question::question>("question"),
    requiredText<&Question::questionId>("question_id"),
    requiredInteger<&Question::questionNumber>("question_number"),
    requiredText<&Question::questionType>("question_type"),
    requiredText<&Question::reportCount>("report_count"),
    questionState("state"),
    requiredText<&Question::subject>("subject"),
    requiredRecords<&Question::options, &Option::fromJson, &Option::toJson>("options"),
    timeConsumed("time_consumed"),
    requiredText<&Question::topic>("topic"),
    textOrEmpty<&Question::questionHeading>("question_heading"),
    optionalText<&Question::directive>("directive"),
    optionalText<&Question::testSeriesId>("test_series_id"),
    optionalText<&Question::testId>("test_id"),
    optionalText<&Question::solutionText>("solution_text"),
    optionalText<&Question::solutionHeading>("solution_heading"),
    optionalText<&Question::solutionImage1>("solution_image_1"),
    optionalText<&Question::solutionImage2>("solution_image_2"),
    optionalText<&Question::solutionVideo>("solution_video"),
    optionalText<&Question::sectionId>("section_id"),
    optionalText<&Question::headers>("headers"),
    optionalText<&Question::testSeriesTitle>("test_series_title"),
    optionalText<&Question::testTitle>("test_title"),
});

// The array takes its size from the list, so without this check a lost or extra row would still
// compile. Change the number together with the table.
static_assert(kQuestionDetailsFields.size() == 33);

} // namespace

QuestionDetails QuestionDetails::fromJson(const tk::Json& json)
{
    return readFields<Question>(json, kQuestionDetailsFields);
}

tk::Json QuestionDetails::toJson() const
{
    return writeFields<Question>(*this, kQuestionDetailsFields);
}

QuestionDetails QuestionDetails::copyWith(const Changes& changes) const
{
    QuestionDetails copy = *this;
    // An empty list that is given counts as a change and removes the options; only an unset one
    // keeps them.
    copy.options = changes.options.value_or(options);
    copy.questionNumber = changes.questionNumber.value_or(questionNumber);
    copy.state = changes.state.value_or(state);
    // The ids are optional in the question itself, so an unset change means "keep". A copy can
    // therefore gain or replace an id but never lose one.
    if (changes.testId) {
        copy.testId = changes.testId;
    }
    if (changes.testSeriesId) {
        copy.testSeriesId = changes.testSeriesId;
    }
    copy.timeConsumed = changes.timeConsumed.value_or(timeConsumed);
    return copy;
}

bool QuestionDetails::isSubjectiveQuestion() const
{
    const auto hasText = [](const Option& option) { return option.option && !option.option->trimmed().isEmpty(); };
    qsizetype withText = 0;
    for (const Option& option : options) {
        // The order of the tests matters: the count goes up only for a listed option with text,
        // and the second such option settles the result. Texts "42", "" and "" count 1; "A" and
        // "B" return false at "B".
        if (!option.isSubjectiveAnswer && hasText(option) && ++withText > 1) {
            return false;
        }
    }
    if (withText != 1) {
        return false;
    }
    // An answer that is not one whole number, or names no option, is a
    // choice question.
    const std::optional<qint64> answered = tk::parseInteger(answer);
    // The range check must come before the list is indexed below. With four options, "0" and "5"
    // both end here.
    if (!answered || *answered < 1 || *answered > options.size()) {
        return false;
    }
    // The answer is a place in the list, not a match on optionNumber. If only the first option has
    // text, "1" gives true and "2" gives false.
    return hasText(options[qsizetype(*answered - 1)]);
}

std::optional<Option> QuestionDetails::isAnswered() const
{
    // With options 1 and 3 selected this gives option 1. The result is a copy, so changing it
    // leaves the question untouched.
    const auto selected = std::ranges::find_if(options, &Option::selected);
    return selected != options.end() ? std::optional<Option>(*selected) : std::nullopt;
}

QString QuestionDetails::toString() const
{
    // Printing ends with the 22nd of the 33 keys, which keeps the solution members, the test ids
    // and the titles out of the log.
    return recordDebugText(u"QuestionDetails", toJson(), {{"options", recordListDebugText(options)}},
                           {.last = "directive"});
}
