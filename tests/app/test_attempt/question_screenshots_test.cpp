// The saved questions, the report dialog and the exam's question pages on
// the test display, for a person to look at: each picture goes to the
// folder named by LINDMAR_SCREENSHOT_DIR.

#include "app/blocs/test_series/translate_question/translation_question_bloc.h"
#include "app/screens/saved_question_page/saved_question_page.h"
#include "app/ui/html_height_cache.h"
#include "app/ui/report_test_question.h"
#include "app/ui/saved_question_card.h"
#include "app/ui/saved_question_option_card.h"
#include "app/ui/test_html_loader.h"
#include "app/ui/test_title/question_page.h"
#include "app/ui/test_title/subjective_question_input_dialog.h"
#include "app/ui/test_title/typed_answer_field.h"
#include "app/web/web_library.h"
#include "tests/app/test_attempt/question_tools_fixture.h"

#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

namespace {

using namespace question_tools;
using namespace std::chrono_literals;

// The condition never comes true, so this waits out the whole time. Use it after the real
// condition has been met, to give late changes time to show before a picture is taken.
void settle(std::chrono::milliseconds time = 600ms)
{
    (void)ts::waitFor([] { return false; }, time);
}

// Each test first waits for the state it wants, then settles, then captures. The asserts only make
// sure the right screen was reached; nothing here compares the pictures.
class QuestionScreenshots : public QuestionPagerTest {
protected:
    void TearDown() override
    {
        QuestionPagerTest::TearDown();
        clearWebProfileData();
    }

    // Waits until every web view on the page has its measured height.
    void waitForMaths()
    {
        (void)ts::waitFor(
            [&] {
                // An empty list counts as not ready, since all_of is true for no elements and
                // would end the wait before the first loader exists. The result is dropped, so
                // after 60 seconds the picture is taken with whatever is there.
                const QList<TestHtmlLoader*> loaders = window()->findChildren<TestHtmlLoader*>();
                return !loaders.isEmpty() && std::ranges::all_of(loaders, [](const TestHtmlLoader* loader) {
                    return loader->knownHeight().has_value();
                });
            },
            60s);
        // A known height comes before the picture is wanted, so two more seconds are left for the
        // view to take that height and draw.
        settle(2s);
    }
};

TEST_F(QuestionScreenshots, SavedListAndPracticeAfterAWrongChoice)
{
    // Covers three shapes of saved question: one right answer, two right answers ("1,3"), and one
    // with three options that was saved from another test.
    serveSavedQuestions(tk::Json::array(
        {questionItem("q1", "<p>What is 12 × 3?</p>", {"34", "36", "38", "40"}, "2"),
         questionItem("q2", "<p>Which of these are <b>prime</b> numbers?</p>", {"2", "4", "5", "9"}, "1,3"),
         questionItem("q7", "<p>The capital of France is</p>", {"Berlin", "Paris", "Rome"}, "2", "305")}));
    start(new SavedQuestionsScreen(QStringLiteral("Saved Questions")));
    ASSERT_TRUE(ts::waitFor([&] { return window()->findChildren<SavedQuestionCard*>().size() == 3; }));
    settle();
    captureWindow(QStringLiteral("saved_questions_list"));

    QTest::mouseClick(window()->findChildren<SavedQuestionCard*>().at(0), Qt::LeftButton);
    SavedQuestionPage* page = nullptr;
    ASSERT_TRUE(ts::waitFor([&] { return (page = window()->findChild<SavedQuestionPage*>()) != nullptr; }));
    // The answer of the first question is "2", so checking 1 gives the wrong choice that the
    // picture is meant to show.
    page->checkAnswer(1);
    ASSERT_TRUE(ts::waitFor([&] { return page->isAnswerShown(); }));
    settle();
    captureWindow(QStringLiteral("saved_question_practice_wrong"));
}

TEST_F(QuestionScreenshots, ReportDialog)
{
    // A plain empty widget is enough here, as the dialog needs only a navigator to open on.
    start(new QWidget);
    showReportTestQuestionDialog(m_navigator, question(1, fourOptions()), QStringLiteral("301"));
    ReportTestQuestionDialog* dialog = nullptr;
    ASSERT_TRUE(ts::waitFor([&] { return (dialog = window()->findChild<ReportTestQuestionDialog*>()) != nullptr; }));
    // Picks the second reason, so the picture shows the dialog with a choice made.
    dialog->findChildren<QRadioButton*>().at(1)->click();
    settle();
    captureWindow(QStringLiteral("question_report_dialog"));
}

TEST_F(QuestionScreenshots, AChoicePageAndAMathsPage)
{
    QuestionDetails choice = question(1, fourOptions(), "3", "<p>Which colour does a clear daytime sky have?</p>");
    choice.options[2].selected = true;
    // Mixes both ways of marking maths, \( \) within a line and $$ $$ as a block, in the question
    // and its options. The doubled backslashes are C++ escapes; the page receives single ones.
    QuestionDetails maths = question(2,
                                     {option(1, "\\(\\frac{1}{3}\\)"), option(2, "\\(\\frac{1}{2}\\)"),
                                      option(3, "$$\\sqrt{2}$$"), option(4, "\\(e^{i\\pi} + 1\\)")},
                                     "1", "<p>The value of \\(\\int_0^1 x^2\\,dx\\) is</p>");
    open(paperOf({section("s1", {choice, maths})}));
    settle();
    captureWindow(QStringLiteral("question_choice_page"));

    moveTo(2);
    ASSERT_TRUE(ts::waitFor([&] { return view->currentPage() == 1 && shownPage(); }));
    // Has to follow the move: page 2 is made only when shown, so its web views do not exist before
    // that.
    waitForMaths();
    captureWindow(QStringLiteral("question_maths_page"));
}

TEST_F(QuestionScreenshots, ATypedAnswerPageAndItsDialog)
{
    QuestionDetails typed = question(1, {option(1, "((5,10))")}, "1", "<p>How many sides has a hexagon?</p>");
    open(paperOf({section("s1", {typed})}));
    settle();
    captureWindow(QStringLiteral("question_typed_answer_page"));
    QTest::mouseClick(shownPage()->typedAnswerField(), Qt::LeftButton);
    SubjectiveQuestionInputDialog* dialog = nullptr;
    ASSERT_TRUE(ts::waitFor([&] { return (dialog = window()->findChild<SubjectiveQuestionInputDialog*>()); }));
    // The answer is typed but not saved, because saving closes the dialog before it can be
    // captured.
    dialog->editor()->insertPlainText(QStringLiteral("6"));
    settle();
    captureWindow(QStringLiteral("question_typed_answer_dialog"));
}

TEST_F(QuestionScreenshots, TheTranslatedView)
{
    const TestAnswerPaper paper = skyPaperWithTranslation();
    open(paper);
    tk::read<TranslationQuestionBloc>(m_navigator).add(TranslateLanguageEvent{.translated = true});
    // Waits for the view itself to switch, since the event alone does not mean the translated page
    // is on screen. "Blau" should then look chosen, although only the primary "Blue" is selected.
    ASSERT_TRUE(ts::waitFor([&] { return view->showsTranslation() && shownPage(); }));
    settle();
    captureWindow(QStringLiteral("question_translated_view"));
}

} // namespace
