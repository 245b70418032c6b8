// The exam's question pager on the app's real attempt controllers: what a
// tile, "Mark & Next" and the typed-answer dialog send, the per-section
// limit, the translated view and which updates rebuild a page.

#include "app/blocs/test_series/is_attempted/is_attempted_bloc.h"
#include "app/blocs/test_series/question_number/question_number_bloc.h"
#include "app/blocs/test_series/translate_question/translation_question_bloc.h"
#include "app/helpers/test_helper.h"
#include "app/ui/no_data.h"
#include "app/ui/plain_html_view.h"
#include "app/ui/test_html_widget_selector.h"
#include "app/ui/test_title/question_option_tile.h"
#include "app/ui/test_title/question_page.h"
#include "app/ui/test_title/question_page_controller.h"
#include "app/ui/test_title/question_page_view.h"
#include "app/ui/test_title/question_stats_row.h"
#include "app/ui/test_title/subjective_question_input_dialog.h"
#include "app/ui/test_title/typed_answer_field.h"
#include "tests/app/test_attempt/question_tools_fixture.h"
#include "toolkit/overlay/messenger.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

namespace {

using namespace question_tools;

// Drives the pager by real mouse clicks and reads the outcome from three places: the paper in the
// paper bloc, the look of the tiles, and the snack bar. A tap only counts as right when the stored
// paper and the tiles agree. open() must come first in each test, since the helpers below read the
// shown page and the loaded paper.
class QuestionPageViewTest : public QuestionPagerTest {
protected:
    // Taps option tile `position` of the page shown and waits for the paper
    // the tap makes, if any.
    void tap(qsizetype position)
    {
        // Keeps a copy of the state from before the click, because the click may already change
        // the paper before the wait begins. The wait's result is dropped on purpose: a refused tap
        // may leave the paper as it was, and then simply uses up the 500 ms, so the caller has to
        // check what happened.
        const TestPaperState before = paperBloc().state();
        QTest::mouseClick(shownPage()->optionTiles().at(position), Qt::LeftButton);
        (void)ts::waitFor([&] { return !(paperBloc().state() == before); }, std::chrono::milliseconds(500));
    }

    // Reads the primary questions of the loaded paper, not the sections' translations, and gives
    // option numbers rather than tile positions. The list follows the order of the options and is
    // empty when nothing is selected.
    [[nodiscard]] QList<qint64> chosen(qint64 number) const
    {
        QList<qint64> numbers;
        for (const TestAnswerSection& each : currentPaper().testSections) {
            for (const QuestionDetails& q : each.questions) {
                if (q.questionNumber != number)
                    continue;
                for (const Option& o : q.options) {
                    if (o.selected)
                        numbers << o.optionNumber;
                }
            }
        }
        return numbers;
    }

    // Gives an empty string when no snack bar is up, so tests can compare or poll it without a
    // separate check.
    [[nodiscard]] QString message() const
    {
        const std::optional<tk::SnackBar>& bar = tk::Messenger::of(m_navigator).currentSnackBar();
        return bar ? bar->text : QString();
    }
};

TEST_F(QuestionPageViewTest, ATileSendsItsOptionsOwnNumber)
{
    // A native question numbers its options 1 to 4; a test-maker question
    // may skip one (here 2).
    open(paperOf({section("s1", {question(1, fourOptions()),
                                 question(2, {option(1, "Alpha"), option(3, "Gamma"), option(4, "Delta")})})}));
    struct Case {
        qint64 question;
        qsizetype tile;
        QList<qint64> chosen;
    };
    // The cases run in order on one open paper and build on each other. On question 1, tile 2
    // selects option 3, tile 0 replaces it with option 1, and tile 0 again takes that back. On
    // question 2, tile 1 must give 3 (Gamma), where position plus one would give 2.
    const Case cases[] = {{1, 2, {3}}, {1, 0, {1}}, {1, 0, {}}, {2, 1, {3}}, {2, 2, {4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "question " << c.question << " tile " << c.tile);
        moveTo(c.question);
        // Waits for the page object as well as the page index, because a page is made only when it
        // is first shown and shownPage() is null until then.
        ASSERT_TRUE(ts::waitFor([&] { return shownPage() && view->currentPage() == c.question - 1; }));
        tap(c.tile);
        EXPECT_EQ(chosen(c.question), c.chosen);
        QList<bool> looks;
        for (const QuestionOptionTile* tile : shownPage()->optionTiles())
            looks << tile->looksSelected();
        // Counts the tiles that look selected, so a tile still lit from the previous case fails
        // here even if the stored answer is right.
        EXPECT_EQ(looks.count(true), c.chosen.size());
    }
    const IsAttemptedState& attempted = tk::read<IsAttemptedBloc>(m_navigator).state();
    // Question 1 ended with nothing chosen after its third case, yet its flag is expected to stay
    // true: taking an answer back does not undo the attempt.
    EXPECT_EQ(*std::get<IsQuestionAttemptedState>(attempted).flags, (QList<bool>{true, true}));
    EXPECT_TRUE(shows(QStringLiteral("Question: 2/2")));
    EXPECT_TRUE(shows(QStringLiteral("C.")) || shows(QStringLiteral("3.")));
}

TEST_F(QuestionPageViewTest, TheSectionsLimitStopsANewAnswerOnly)
{
    // Five questions in a section that allows two. Questions 1 and 2 start answered in the paper
    // itself, so the limit is already reached before the first tap.
    QList<QuestionDetails> limited;
    for (qint64 number = 1; number <= 5; ++number)
        limited << question(number, fourOptions());
    limited[0].options[0].selected = true;
    limited[1].options[1].selected = true;
    open(paperOf({section("s1", limited, 2)}));

    moveTo(3);
    ASSERT_TRUE(ts::waitFor([&] { return view->currentPage() == 2 && shownPage(); }));
    // Question 3 would be the third answer where two are allowed, so the tap must leave it empty
    // and raise the message.
    tap(0);
    EXPECT_TRUE(chosen(3).isEmpty());
    EXPECT_EQ(message(), QStringLiteral("Please attempt only 2 questions in this section"));

    moveTo(1);
    ASSERT_TRUE(ts::waitFor([&] { return view->currentPage() == 0; }));
    // Question 1 already counts towards the limit, so moving its answer from option 1 to option 4
    // keeps the total at two.
    tap(3);
    EXPECT_EQ(chosen(1), QList<qint64>{4}) << "an answered question can still change";

    // Clearing question 2 brings the total down from two to one, which makes room for question 3.
    // The wait matters: a tap sent before the clear has landed would still meet the full section.
    paperBloc().add(UpdateOptionEvent{.questionNumber = 2, .kind = UpdateOptionEvent::kClear});
    ASSERT_TRUE(ts::waitFor([&] { return chosen(2).isEmpty(); }));
    moveTo(3);
    ASSERT_TRUE(ts::waitFor([&] { return view->currentPage() == 2; }));
    tap(1);
    EXPECT_EQ(chosen(3), QList<qint64>{2});
}

TEST(QuestionLimit, CountsTheAnsweredQuestionsOfEverySectionWithTheId)
{
    // Section id "s1" appears twice: the first holds answered question 1, the second holds typed
    // question 2 and unanswered question 3. That makes two answers for "s1", and only a count over
    // both sections finds them.
    QuestionDetails answered = question(1, {option(1, "a", true), option(2, "b")});
    // A typed answer is stored as an extra selected option flagged as subjective, beside the
    // unselected option the question came with. It has to count as an answer like a chosen one.
    QuestionDetails typed = question(
        2, {option(1, "5"),
            Option{.option = QStringLiteral("7"), .optionNumber = 2, .selected = true, .isSubjectiveAnswer = true}});
    QuestionDetails open = question(3, {option(1, "a"), option(2, "b")});
    const TestAnswerPaper paper =
        paperOf({section("s1", {answered}, 2), section("s1", {typed, open}, 2), section("s2", {question(4, {})}, 1)});
    struct Case {
        qint64 number;
        qint64 limit;
        bool atLimit;
    };
    // With two answers in "s1", a limit of 2 stops only question 3, as 1 and 2 are already
    // answered. A limit of 3 leaves room for one more, and 0 or -1 means no limit at all.
    const Case cases[] = {{3, 2, true}, {1, 2, false}, {2, 2, false}, {3, 3, false}, {3, 0, false}, {3, -1, false}};
    for (const Case& c : cases) {
        // Works on a copy, so each case changes the limit alone. Question 3 is not in this copied
        // section; it shares only the id, and the answers are counted from the whole paper.
        TestAnswerSection limited = paper.testSections.at(0);
        limited.maxQuestion = c.limit;
        EXPECT_EQ(TestHelper::isMaxQuestionAttempted(c.number, limited, paper), c.atLimit)
            << "question " << c.number << " limit " << c.limit;
    }
}

TEST_F(QuestionPageViewTest, MarkAndNextMarksAndMovesUnlessTheSectionIsLocked)
{
    // The paper's time "10+10" gives its two sections a time each, and this test relies on that
    // locking them. Question 3 stands in the second section, so it is out of reach from question
    // 2.
    open(paperOf({section("s1", {question(1, fourOptions()), question(2, fourOptions())}),
                  section("s2", {question(3, fourOptions())})},
                 "10+10"));
    QTest::mouseClick(shownPage()->findChild<QWidget*>(QStringLiteral("markAndNext")), Qt::LeftButton);
    ASSERT_TRUE(ts::waitFor([&] { return view->currentPage() == 1; }));
    const auto number = [&] {
        return std::get<CurrentQuestionNumberState>(tk::read<QuestionNumberBloc>(m_navigator).state()).questionNumber;
    };
    EXPECT_EQ(number(), 2);
    // question() starts each question in state 1, and the press is expected to turn question 1
    // into state 3.
    EXPECT_EQ(currentPaper().testSections.at(0).questions.at(0).state, 3);

    // Question 2 is the last of its locked section.
    QTest::mouseClick(shownPage()->findChild<QWidget*>(QStringLiteral("markAndNext")), Qt::LeftButton);
    EXPECT_TRUE(ts::waitFor(
        [&] { return message() == u"You cannot switch to another section before submitting this section"; }));
    EXPECT_EQ(view->currentPage(), 1);
    // Still the starting state 1: the refused press must neither move the pager nor mark the
    // question.
    EXPECT_EQ(currentPaper().testSections.at(0).questions.at(1).state, 1);
}

TEST_F(QuestionPageViewTest, TimeAndAnswersKeepThePagesRenderers)
{
    open(paperOf({section("s1", {question(1, fourOptions()), question(2, fourOptions())})}));
    QuestionPage* page = shownPage();
    ASSERT_EQ(page->buildCount(), 1);
    // Remembers the renderer's address. Finding the same pointer at the end shows that the page
    // updated in place and did not replace its content.
    const QWidget* renderer = page->findChild<TestHtmlWidgetSelector*>();
    paperBloc().add(UpdateTimeConsumedEvent{.questionNumber = 1, .seconds = 75});
    // Accepts 75 or more, so seconds counted while waiting do not fail the test. The text is
    // checked by its length for the same reason.
    ASSERT_TRUE(ts::waitFor([&] { return currentPaper().testSections.at(0).questions.at(0).timeConsumed >= 75; }));
    EXPECT_EQ(page->statsRow()->timeText().size(), 5) << "the stats row shows the question's stopwatch";
    tap(1);
    EXPECT_TRUE(page->optionTiles().at(1)->looksSelected());
    EXPECT_EQ(page->buildCount(), 1);
    EXPECT_EQ(page->findChild<TestHtmlWidgetSelector*>(), renderer);
    EXPECT_EQ(view->page(1), nullptr) << "a page is made when first shown";
}

TEST_F(QuestionPageViewTest, TheTranslatedViewActsOnThePrimaryAnswer)
{
    const TestAnswerPaper paper = skyPaperWithTranslation();
    open(paper);
    // The switch must be on offer before the event that uses it is sent.
    ASSERT_TRUE(ts::waitFor([&] {
        return std::holds_alternative<TranslationEnabled>(tk::read<TranslationQuestionBloc>(m_navigator).state());
    })) << "a paper with a translation offers the switch";
    tk::read<TranslationQuestionBloc>(m_navigator).add(TranslateLanguageEvent{.translated = true});
    ASSERT_TRUE(ts::waitFor([&] { return view->showsTranslation() && shownPage(); }));
    QStringList texts;
    for (const PlainHtmlView* text : shownPage()->findChildren<PlainHtmlView*>())
        texts << text->toPlainText();
    EXPECT_TRUE(texts.contains(QStringLiteral("Welche Farbe hat der Himmel?"))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Blau")));
    // The German options carry no selection of their own; only "Blue" in the primary question
    // does. Tile 2 can therefore look chosen only if the view takes the selection from the primary
    // question.
    EXPECT_TRUE(shownPage()->optionTiles().at(2)->looksSelected());
    // The tile shows "Blau" chosen: a tap takes it back.
    tap(2);
    EXPECT_TRUE(chosen(1).isEmpty());
    EXPECT_FALSE(shownPage()->optionTiles().at(2)->looksSelected());
}

TEST_F(QuestionPageViewTest, TheTypedAnswerIsKeptAsTypedAndLettersFollowTheExamKind)
{
    QuestionDetails typedQuestion = question(1, {option(1, "((5,10))")}, "1");
    struct Case {
        const char* uiType;
        QString typed;
        QString kept;
    };
    const QString longAnswer = QString(300, u'9') + QStringLiteral(" ٣٤ σ");
    // The exam kind is matched without regard to case, but not trimmed: "cTeT" keeps the letter in
    // "12a", while " CTET" with its leading space filters like the empty kind, so "x-4.5" becomes
    // "-4.5". The last case shows that a long answer is not cut and that digits and letters
    // outside ASCII stay.
    const Case cases[] = {{"", QStringLiteral("12a"), QStringLiteral("12")},
                          {"cTeT", QStringLiteral("12a"), QStringLiteral("12a")},
                          {" CTET", QStringLiteral("x-4.5"), QStringLiteral("-4.5")},
                          {"", longAnswer, longAnswer}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uiType);
        // Each case opens a new attempt and a new view, so the field has to be looked up again
        // each time and starts without an answer.
        open(paperOf({section("s1", {typedQuestion})}), examTest(c.uiType));
        TypedAnswerField* field = shownPage()->typedAnswerField();
        ASSERT_NE(field, nullptr);
        EXPECT_FALSE(field->answer().has_value());
        QTest::mouseClick(field, Qt::LeftButton);
        SubjectiveQuestionInputDialog* dialog = nullptr;
        ASSERT_TRUE(ts::waitFor([&] { return (dialog = window()->findChild<SubjectiveQuestionInputDialog*>()); }));
        dialog->editor()->setFocus();
        dialog->save();
        EXPECT_NE(window()->findChild<SubjectiveQuestionInputDialog*>(), nullptr) << "a blank answer keeps it open";
        // Text put in by code passes the same filter as typing, and the next line checks it at
        // once, so the filter must work without a delay.
        dialog->editor()->insertPlainText(c.typed);
        EXPECT_EQ(dialog->editor()->toPlainText(), c.kept);
        dialog->save();
        ASSERT_TRUE(ts::waitFor([&] { return field->answer() == c.kept; }));
        EXPECT_TRUE(ts::waitFor([&] { return !window()->findChild<SubjectiveQuestionInputDialog*>(); }));
    }
}

TEST_F(QuestionPageViewTest, AnErrorOrAnEmptyPaperShowsThePanel)
{
    // An empty paper never gets a page 0, so open() is told not to wait for one.
    open(paperOf({}), examTest(), false);
    EXPECT_TRUE(ts::waitFor([&] { return view->findChild<NoData*>() != nullptr; }));
    EXPECT_EQ(view->pageCount(), 0);
}

} // namespace
