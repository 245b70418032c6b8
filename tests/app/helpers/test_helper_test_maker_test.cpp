/*
 * Checks the conversions between generated question items and answer papers in both directions: an
 * item becomes a question, and the questions of a paper become item records and solution records
 * again. The option number links the two directions, since gaps are kept and the position in the
 * list does not tell the slot. The builders make an item by way of JSON and wrap questions in a
 * paper with one section, which the rebuild tests pass to both getTestMaker functions.
 */
#include "app/helpers/test_helper.h"

#include "app/models/tests/test_question_solution.h"
#include "tests/support/qt_printers.h"
#include "tests/support/question_item_json.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A generated item with `options` as option_1 …, image "img<n>" for
// option n and `ui` as its "question_ui_type".
TestQuestionPaperResponse generatedItem(const char* id, const std::vector<const char*>& options, tk::Json ui = nullptr)
{
    tk::Json json = ts::questionItemJson(id, options, true);
    json["question_ui_type"] = std::move(ui);
    // Set so that the conversion test can show that headers do not reach the question.
    json["headers"] = "h";
    return TestQuestionPaperResponse::fromJson(json);
}

std::vector<qint64> optionNumbers(const QuestionDetails& question)
{
    std::vector<qint64> numbers;
    for (const Option& option : question.options)
        numbers.push_back(option.optionNumber);
    return numbers;
}

TestAnswerPaper testMakerPaper(QList<QuestionDetails> questions)
{
    return {.marks = QStringLiteral("4"),
            .testSections = {TestAnswerSection{.maxQuestion = 3,
                                               .sectionId = QStringLiteral("s1"),
                                               .sectionTitle = QStringLiteral("Maths"),
                                               .questions = std::move(questions)}}};
}

TEST(TestHelperTestMaker, ConvertsAGeneratedItemIntoAQuestionInStateZero)
{
    // Unlike getOptionsList, a gap does not end the list: A, B, "", D keeps 1, 2 and 4. Option 1
    // stays even when its text is empty, a text of one blank still counts, and the sixth option is
    // dropped.
    const struct {
        std::vector<const char*> options;
        std::vector<qint64> numbers;
    } cases[] = {
        {{"A", "B", "", "D"}, {1, 2, 4}},
        {{"", "B"}, {1, 2}},
        {{"A", " ", "C", "D", "E", "F"}, {1, 2, 3, 4, 5}},
    };
    for (const auto& [options, numbers] : cases)
        EXPECT_EQ(optionNumbers(TestHelper::convertToQuestionDetails(generatedItem("q1", options), 7)), numbers);

    const QuestionDetails question = TestHelper::convertToQuestionDetails(generatedItem("q1", {"A", "B", "", "D"}), 7);
    EXPECT_EQ(question.questionId, QStringLiteral("q1"));
    EXPECT_EQ(question.questionNumber, 7);
    EXPECT_EQ(question.state, 0);
    EXPECT_EQ(question.timeConsumed, 0);
    EXPECT_FALSE(question.sectionId || question.headers || question.testSeriesTitle || question.testTitle);
    // Index 2 holds option number 4, because the empty third option was skipped. Here optionval
    // repeats the text, whereas getOptionsList leaves it empty.
    const Option& fourth = question.options[2];
    EXPECT_EQ(fourth.option, QStringLiteral("D"));
    EXPECT_EQ(fourth.optionval, QStringLiteral("D"));
    EXPECT_EQ(fourth.optionImage, QStringLiteral("img4"));
    EXPECT_FALSE(fourth.selected || fourth.isSubjectiveAnswer);
}

TEST(TestHelperTestMaker, RebuildsOptionsIntoTheSlotsOfTheirNumbers)
{
    QuestionDetails question = TestHelper::convertToQuestionDetails(generatedItem("q1", {"A", "B", "", "D"}), 1);
    // A typed answer read back from a file: number 2 again, after option 4.
    question.options.append(Option{.option = QStringLiteral("17"), .optionNumber = 2, .selected = true});
    const TestAnswerPaper paper = testMakerPaper({question});

    const QList<TestQuestionPaperResponse> items = TestHelper::getTestMakerQuestionsFromAnswerPaper(paper);
    ASSERT_EQ(items.size(), 1);
    const TestQuestionPaperResponse& item = items.first();
    // The option appended with number 2 must not replace B, the ordinary option of that number.
    EXPECT_EQ(item.option2, QStringLiteral("B"));
    EXPECT_EQ(item.option3, QString());
    EXPECT_EQ(item.option4, QStringLiteral("D"));
    EXPECT_EQ(item.optionImage4, QStringLiteral("img4"));
    EXPECT_EQ(item.option6, QString());
    // The converted question has no sectionId of its own, so "s1" comes from the section that
    // holds it.
    EXPECT_EQ(item.sectionId, QStringLiteral("s1"));
    EXPECT_EQ(item.testSeriesId, QString());

    const QList<TestQuestionSolution> solutions = TestHelper::getTestMakerSolutionsFromAnswerPaper(paper);
    ASSERT_EQ(solutions.size(), 1);
    const TestQuestionSolution& solution = solutions.first();
    EXPECT_EQ(solution.option2, QStringLiteral("B"));
    // Slots without an option stay unset in a solution record, while the item record above gives
    // them an empty text.
    EXPECT_FALSE(solution.option3 || solution.optionImage3 || solution.option6 || solution.optionImage6);
    EXPECT_EQ(solution.option4, QStringLiteral("D"));
    EXPECT_EQ(solution.solutionText, QString());
    EXPECT_FALSE(solution.sortingparam || solution.deleted || solution.imageCheck);
    EXPECT_EQ(solution.sectionId, QStringLiteral("s1"));
}

// A failing question ends the rebuild without an exception reaching the caller. With good,
// textless, good the result has one record: the third question is not added, although it could be
// rebuilt.
TEST(TestHelperTestMaker, ARebuildThatFailsKeepsTheRecordsMadeBeforeIt)
{
    const QuestionDetails good = TestHelper::convertToQuestionDetails(generatedItem("q1", {"A", "B"}), 1);
    QuestionDetails textless = TestHelper::convertToQuestionDetails(generatedItem("q2", {"A", "B"}), 2);
    textless.options[1].option.reset();
    // The number 3 as "question_ui_type" passes this conversion and matters only when solution
    // records are built.
    const QuestionDetails numbered = TestHelper::convertToQuestionDetails(generatedItem("q3", {"A"}, 3), 3);

    const TestAnswerPaper missingText = testMakerPaper({good, textless, good});
    EXPECT_EQ(TestHelper::getTestMakerQuestionsFromAnswerPaper(missingText).size(), 1);
    EXPECT_EQ(TestHelper::getTestMakerSolutionsFromAnswerPaper(missingText).size(), 1);

    // A "question_ui_type" that is no text fails only the solution records.
    const TestAnswerPaper numberUi = testMakerPaper({good, numbered, good});
    // The same paper gives three item records but one solution record, so the two results can
    // differ in length and must not be paired by index without a check.
    EXPECT_EQ(TestHelper::getTestMakerQuestionsFromAnswerPaper(numberUi).size(), 3);
    EXPECT_EQ(TestHelper::getTestMakerSolutionsFromAnswerPaper(numberUi).size(), 1);
}

} // namespace
