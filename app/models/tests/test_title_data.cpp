/*
 * Carries a timed test between JSON and its record through one table of members, wire keys and
 * field kinds. Reading and writing share the table, so a key is spelled once, exactly as on the
 * wire: allQuestionCompulsory goes under "all_question_compulsary". Most rows keep the value as
 * received, while the booleans and date-times use kinds of their own. The debug text is built on
 * toJson, so it follows the table too, and copyWith works on the record alone, without JSON.
 */
#include "app/models/tests/test_title_data.h"

#include "app/models/record_field_kinds.h"
#include "app/models/record_fields.h"
#include "app/models/tests/record_debug_text.h"

#include <array>

namespace {

using Test = TestTitleData;

// Wire order, which toJson keeps.
constexpr auto kTestTitleDataFields = std::to_array<RecordField<Test>>({
    asReceived<&Test::id>("id"),
    asReceived<&Test::title>("title"),
    asReceived<&Test::testSeriesId>("test_series_id"),
    asReceived<&Test::freeFlag>("free_flag"),
    asReceived<&Test::time>("time"),
    asReceived<&Test::questions>("questions"),
    asReceived<&Test::testSolutionsVideo>("test_solutions_video"),
    asReceived<&Test::showSolutionsVideo>("show_solutions_video"),
    asReceived<&Test::marks>("marks"),
    asReceived<&Test::partialMarking>("partial_marking"),
    asReceived<&Test::partialScoringScheme>("partial_scoring_scheme"),
    requiredBoolean<&Test::isCompleted>("is_completed"),
    requiredBoolean<&Test::isTestAttempted>("is_test_attempted"),
    asReceived<&Test::pdfUrl>("pdf_url"),
    asReceived<&Test::saveFlag>("save_flag"),
    asReceived<&Test::showResult>("show_result"),
    optionalDateTime<&Test::resultDateTime>("result_date_time"),
    asReceived<&Test::showRank>("show_rank"),
    asReceived<&Test::showSolutions>("show_solutions"),
    asReceived<&Test::showPause>("show_pause"),
    asReceived<&Test::attemptEnabled>("attempt_enabled"),
    asReceived<&Test::maxTestAttempt>("max_test_attempt"),
    asReceived<&Test::attemptMandatory>("attempt_mandatory"),
    requiredDateTime<&Test::dateTime>("date_time"),
    optionalDateTime<&Test::upcomingDateTime>("upcoming_date_time"),
    requiredDateTime<&Test::enddatetime>("enddatetime"),
    asReceived<&Test::shuffleQuestions>("shuffle_questions"),
    asReceived<&Test::showSectionselector>("show_sectionselector"),
    asReceived<&Test::minimumsection>("minimumsection"),
    asReceived<&Test::maximumsection>("maximumsection"),
    asReceived<&Test::password>("password"),
    asReceived<&Test::telegramLink>("telegram_link"),
    asReceived<&Test::telegramRank>("telegram_rank"),
    asReceived<&Test::telegramScore>("telegram_score"),
    asReceived<&Test::cutoffScore>("cutoff_score"),
    asReceived<&Test::enableCalculator>("enable_calculator"),
    asReceived<&Test::enableQuestionpaper>("enable_questionpaper"),
    asReceived<&Test::examTheme>("exam_theme"),
    asReceived<&Test::language>("language"),
    asReceived<&Test::uiType>("ui_type"),
    asReceived<&Test::showTotalStudents>("show_total_students"),
    asReceived<&Test::showPercentile>("show_percentile"),
    asReceived<&Test::showSolutionsImage>("show_solutions_image"),
    asReceived<&Test::testSolutionsImage>("test_solutions_image"),
    asReceived<&Test::showSolutionsPdf>("show_solutions_pdf"),
    asReceived<&Test::testSolutionsPdf>("test_solutions_pdf"),
    asReceived<&Test::testQuestionsUrl>("test_questions_url"),
    asReceived<&Test::testQuestionsUrl2>("test_questions_url_2"),
    asReceived<&Test::testSubjectId>("test_subject_id"),
    asReceived<&Test::thumbnail>("thumbnail"),
    asReceived<&Test::testSolutionsPdf2>("test_solutions_pdf2"),
    asReceived<&Test::isPaid>("is_paid"),
    asReceived<&Test::remainingAttempt>("remaining_attempt"),
    booleanOrFalse<&Test::fromTestMaker>("from_test_maker"),
    asReceived<&Test::testSolutionsLink>("test_solutions_link"),
    asReceived<&Test::allQuestionCompulsory>("all_question_compulsary"),
});

// The array takes its size from its rows, so a lost row would otherwise still compile and its
// member would silently drop out of both directions. Adding a field means adding a row and raising
// this number.
static_assert(kTestTitleDataFields.size() == 56);

} // namespace

// Each row decides how its own key is read, so a change in what a key accepts belongs in the table
// and not here.
TestTitleData TestTitleData::fromJson(const tk::Json& json)
{
    return readFields<Test>(json, kTestTitleDataFields);
}

// The result includes "password", so text meant for a log should come from toString instead.
tk::Json TestTitleData::toJson() const
{
    return writeFields<Test>(*this, kTestTitleDataFields);
}

// Gives a changed copy and leaves this record as it was. Only the five members below can change;
// the others are carried over by the full copy.
TestTitleData TestTitleData::copyWith(const Changes& changes) const
{
    TestTitleData copy = *this;
    // An unset change keeps the current value, while a set one wins even when it is false, so a
    // completed test can be turned back to not completed.
    copy.isCompleted = changes.isCompleted.value_or(isCompleted);
    copy.isTestAttempted = changes.isTestAttempted.value_or(isTestAttempted);
    copy.testSeriesId = changes.testSeriesId.value_or(testSeriesId);
    copy.testSubjectId = changes.testSubjectId.value_or(testSubjectId);
    copy.thumbnail = changes.thumbnail.value_or(thumbnail);
    return copy;
}

// Builds the log text from toJson with "password" left out, then adjusts the spacing after the
// name.
QString TestTitleData::toString() const
{
    // The log form puts a blank after the opening parenthesis.
    QString text = recordDebugText(u"TestTitleData", toJson(), {}, {.leftOut = {"password"}});
    // sizeof counts the closing null: 13 letters and 1 make 14, which is the position just after
    // the parenthesis at index 13. The name here must match the one passed above, or the blank
    // lands elsewhere.
    return text.insert(qsizetype(sizeof("TestTitleData")), u' ');
}
