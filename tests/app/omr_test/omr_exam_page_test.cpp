// The OMR exam page offscreen: the bubble letters and colours, the moves at
// both ends, marking, the summary's counts and its way back, "Submit Test"
// only while the countdown runs, the end of time on the summary, and the
// view mode that marks nothing.

#include "app/blocs/omr_test/omr/omr_test_bloc.h"
#include "app/screens/omr_test/omr_controls.h"
#include "app/screens/omr_test/omr_submit_test_sheet.h"
#include "app/screens/omr_test/omr_test_details_screen.h"
#include "app/screens/omr_test/omr_test_options_builder.h"
#include "tests/app/omr_test/omr_screens_fixture.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace {

using namespace omr_screens;
using namespace std::chrono_literals;
using Colour = OmrBubbleColour;

TEST(OmrBubbles, LettersFollowTheOptionCount)
{
    TestOmrModel record;
    record.optionCount = QStringLiteral("5");
    EXPECT_EQ(OMRTestOptionsBuilder::letters(record), (QStringList{"A", "B", "C", "D", "E"}));
    // After the 26 single letters the names go on with two. Index 25 is Z, so 28 options end in AA
    // and AB.
    record.optionCount = QStringLiteral("28");
    const QStringList many = OMRTestOptionsBuilder::letters(record);
    ASSERT_EQ(many.size(), 28);
    EXPECT_EQ(many.mid(25), (QStringList{"Z", "AA", "AB"}));
    // A count that is not a number gives no letters, hence no bubbles.
    record.optionCount = QStringLiteral("four");
    EXPECT_TRUE(OMRTestOptionsBuilder::letters(record).isEmpty());
}

TEST(OmrBubbles, ColoursByTheMarkAndTheKey)
{
    TestOmrModel record;
    record.questions = QStringLiteral("4");
    // The question count must be set before this call, as the sheet's rows are made from it. The
    // four rows are then marked by index, one of them directly.
    record.initialize();
    record.attemptQuestion(0, QStringLiteral("B"), 0); // right
    record.attemptQuestion(1, QStringLiteral("A"), 0); // wrong
    (*record.testAttempt.rows)[3] = {.questionNo = QStringLiteral("4"),
                                     .optionSelected = QStringLiteral("C"),
                                     .timeConsumed = 0,
                                     .state = TestOmrAttemptState::markedForReview};
    // The key's right answers are B, C, D and C for positions 0 to 3.
    TestOmrSolutionModel key;
    key.data = QList<TestOmrSolution>();
    for (const char* solution : {"B", "C", "D", "C"})
        key.data->append(TestOmrSolution{.solution = QString::fromLatin1(solution)});
    // The list exists but has no entries. It has to act like no key at all, so a mark keeps its
    // plain green.
    const TestOmrSolutionModel emptyKey{.data = QList<TestOmrSolution>()};
    // Without a key green means marked; with one it means right. Position 1 is marked A and the
    // key says C, so A is red and C is green, while the same mark without entries in the key is
    // green. An unmarked question still shows the right letter once there is a key. Position 5
    // lies beyond the four rows and the four key entries and has to stay white without failing.
    const struct {
        const char* name;
        qsizetype position;
        const TestOmrSolutionModel* key;
        QList<Colour> colours; // A to D
    } cases[] = {
        {"marked, no key", 0, nullptr, {Colour::white, Colour::green, Colour::white, Colour::white}},
        {"an empty key is none", 1, &emptyKey, {Colour::green, Colour::white, Colour::white, Colour::white}},
        {"unmarked, no key", 2, nullptr, {Colour::white, Colour::white, Colour::white, Colour::white}},
        {"for review, no key: not marked", 3, nullptr, {Colour::white, Colour::white, Colour::white, Colour::white}},
        {"right, keyed", 0, &key, {Colour::white, Colour::green, Colour::white, Colour::white}},
        {"wrong, keyed", 1, &key, {Colour::red, Colour::white, Colour::green, Colour::white}},
        {"unmarked, keyed", 2, &key, {Colour::white, Colour::white, Colour::white, Colour::green}},
        {"for review, keyed by its letter", 3, &key, {Colour::white, Colour::white, Colour::green, Colour::white}},
        {"past the key's end", 5, &key, {Colour::white, Colour::white, Colour::white, Colour::white}},
    };
    for (const auto& [name, position, answerKey, colours] : cases) {
        SCOPED_TRACE(name);
        QList<Colour> shown;
        for (const char* letter : {"A", "B", "C", "D"})
            shown.append(OMRTestOptionsBuilder::colourOf(record, position, answerKey, QString::fromLatin1(letter)));
        EXPECT_EQ(shown, colours);
    }
}

// The helpers below find bubbles and labels through the widget tree, so the tests judge what is on
// the page and not the state behind it. They hold no state and look everything up again on each
// call, which keeps them right after a move to another question.
class OmrExamPage : public OmrScreensTest {
protected:
    // The bubbles of the question on the page, A first.
    [[nodiscard]] static QList<OmrBubble*> shownBubbles(const QWidget* page)
    {
        // Controls that are not visible are passed over, so the bubbles come from the question
        // being shown and not from another one the page may still hold.
        for (const OMRControls* controls : page->findChildren<OMRControls*>())
            if (controls->isVisible())
                return controls->findChild<OMRTestOptionsBuilder*>()->bubbles();
        return {};
    }
    // The list is empty when no question is visible. Waiting code therefore reads it with value(),
    // which gives a default for an index out of range, where at() would stop the run.
    [[nodiscard]] static QList<Colour> rowColours(const QWidget* page)
    {
        QList<Colour> colours;
        for (const OmrBubble* bubble : shownBubbles(page))
            colours.append(bubble->colour());
        return colours;
    }
    // A letter that is not on the page is passed over silently, so a test has to check the effect
    // of the tap.
    static void tapBubble(const QWidget* page, const QString& letter)
    {
        for (OmrBubble* bubble : shownBubbles(page))
            if (bubble->text() == letter)
                bubble->click();
    }
    // A missing label gives an empty text, which fails the comparison instead of crashing the
    // test.
    [[nodiscard]] static QString summaryText(const QWidget* page, const char* name)
    {
        const auto* label = page->findChild<QLabel*>(QString::fromLatin1(name));
        return label ? label->text() : QString();
    }
};

TEST_F(OmrExamPage, MovesOfferOnlyTheQuestionsThereAre)
{
    (void)storedAttempt({}, "3");
    runGate(omrTest("3"));
    OmrQuestionPaperScreen* page = examAt(1);
    ASSERT_TRUE(page);
    // shownButton gives null for a button that is not on show, so the ends of the paper are
    // checked by a button being absent.
    EXPECT_TRUE(shownButton(page, QStringLiteral("Save & Next")));
    EXPECT_FALSE(shownButton(page, QStringLiteral("Previous")));
    shownButton(page, QStringLiteral("Save & Next"))->click();
    ASSERT_TRUE(examAt(2));
    EXPECT_TRUE(shownButton(page, QStringLiteral("Previous")));
    shownButton(page, QStringLiteral("Save & Next"))->click();
    ASSERT_TRUE(examAt(3));
    EXPECT_TRUE(shownButton(page, QStringLiteral("Previous")));
    // Question 3 is the last, so only the way back remains.
    EXPECT_FALSE(shownButton(page, QStringLiteral("Save & Next")));
    shownButton(page, QStringLiteral("Previous"))->click();
    EXPECT_TRUE(examAt(2));
    EXPECT_FALSE(shownButton(page, QStringLiteral("Back"))) << "no way back during an attempt";
}

TEST_F(OmrExamPage, AMarkIsStoredAtOnceAndAnotherReplacesIt)
{
    runGate(omrTest());
    OmrQuestionPaperScreen* page = examAt(1);
    ASSERT_TRUE(page);
    // The fresh sheet has four options, all unmarked, which gives the later colours a known start.
    EXPECT_EQ(rowColours(page), QList<Colour>(4, Colour::white));
    tapBubble(page, QStringLiteral("B"));
    // The colour follows the click with a delay, so it is waited for before the store is read.
    ASSERT_TRUE(ts::waitFor([&] { return rowColours(page).value(1) == Colour::green; }));
    // The mark is read from the repository, because a green bubble alone would not prove that it
    // was stored.
    EXPECT_EQ(LocalRepo().getTestOmrModelById(QStringLiteral("42"))->testAttempt.rows->at(0).optionSelected, u"B");
    tapBubble(page, QStringLiteral("C"));
    ASSERT_TRUE(ts::waitFor([&] { return rowColours(page).value(2) == Colour::green; }));
    // The whole row is compared: B must be white again, as a question holds one answer.
    EXPECT_EQ(rowColours(page), (QList<Colour>{Colour::white, Colour::white, Colour::green, Colour::white}));
    EXPECT_EQ(LocalRepo().getTestOmrModelById(QStringLiteral("42"))->testAttempt.rows->at(0).optionSelected, u"C");
}

TEST_F(OmrExamPage, AMoveRightAfterAMarkIsNotUndoneWhenTheMarkIsStored)
{
    runGate(omrTest());
    OmrQuestionPaperScreen* page = examAt(1);
    ASSERT_TRUE(page);
    tapBubble(page, QStringLiteral("A"));
    // There is no wait between the tap and this click, so the move can overtake the storing of the
    // mark. That order is the point of the test.
    shownButton(page, QStringLiteral("Save & Next"))->click();
    ASSERT_TRUE(examAt(2));
    // The page is on question 2 already, so only time can reveal a late update that pulls it back
    // to question 1.
    QTest::qWait(200);
    EXPECT_TRUE(examAt(2)) << "the stored mark took the page back";
    EXPECT_EQ(LocalRepo().getTestOmrModelById(QStringLiteral("42"))->testAttempt.rows->at(0).optionSelected, u"A");
}

TEST_F(OmrExamPage, TheSummaryCountsTheSheetAndABubbleLeadsBackToItsQuestion)
{
    (void)storedAttempt({"A", {}, "C", {}, {}, {}, {}, "D"});
    runGate(omrTest());
    OmrQuestionPaperScreen* page = examAt(1);
    ASSERT_TRUE(page);
    ASSERT_TRUE(ts::clickText(page, QStringLiteral("View all")));
    ASSERT_TRUE(ts::waitFor([&] { return page->showsSummary(); }));
    // Three of the ten questions carry a mark, 1, 3 and 8, which leaves seven.
    EXPECT_EQ(summaryText(page, "omrNotAnswered"), u"7");
    EXPECT_EQ(summaryText(page, "omrAnswered"), u"3");
    // Three answers are marked but the figure is 4.0 and not 12.0: these are the marks for one
    // right and one wrong answer, not a running score.
    EXPECT_EQ(summaryText(page, "omrPositiveMarks"), u"+4.0");
    EXPECT_EQ(summaryText(page, "omrNegativeMarks"), u"-1.0");
    LazyList* rows = page->findChild<OMRTestDetailsScreen*>()->rows();
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->itemCount(), 10);
    // Question 6's row: its first bubble.
    const QList<OMRTestOptionsBuilder*> shownRows = rows->findChildren<OMRTestOptionsBuilder*>();
    // The list counts ten items, but this asks only for the six row widgets that the next step
    // needs. Index 5 below is question 6.
    ASSERT_GE(shownRows.size(), 6);
    shownRows.at(5)->bubbles().first()->click();
    ASSERT_TRUE(examAt(6));
    EXPECT_FALSE(page->showsSummary());
    // The bubble pressed was A and question 6 had no mark before, so an empty option shows that
    // the press only led back.
    EXPECT_EQ(LocalRepo().getTestOmrModelById(QStringLiteral("42"))->testAttempt.rows->at(5).optionSelected, QString())
        << "the summary marks nothing";
}

TEST_F(OmrExamPage, SubmitTestActsOnlyWhileTheCountdownRunsAndLeadsToTheResult)
{
    (void)storedAttempt({"A", "B"});
    runGate(omrTest());
    OmrQuestionPaperScreen* page = examAt(1);
    ASSERT_TRUE(page);
    ASSERT_TRUE(ts::clickText(page, QStringLiteral("View all")));
    ASSERT_TRUE(ts::waitFor([&] { return page->showsSummary(); }));
    auto* summary = page->findChild<OMRTestDetailsScreen*>();
    // The clock has not moved since the page opened, so no remaining time has been announced yet
    // and the call must have no effect.
    summary->submitTest();
    // Pending events are run first, as a sheet that opened late would otherwise be missed.
    QCoreApplication::processEvents();
    EXPECT_FALSE(window()->findChild<OmrSubmitTestSheet*>()) << "before the first second";

    // One second off the 60 minutes gives 00:59:59, or 3599 seconds, the number the request has to
    // carry later.
    clock.advance(1s);
    ASSERT_TRUE(ts::waitFor([&] { return ts::showsText(page, QStringLiteral("00:59:59")); }));
    summary->submitTest();
    OmrSubmitTestSheet* sheet = nullptr;
    // The assignment inside the condition is meant: it keeps the sheet once it is found and ends
    // the wait.
    ASSERT_TRUE(ts::waitFor([&] { return (sheet = window()->findChild<OmrSubmitTestSheet*>()); }));
    EXPECT_TRUE(ts::showsText(sheet, QStringLiteral("00:59:59")));
    EXPECT_EQ(sheet->findChild<QLabel*>(QStringLiteral("Questions Answered"))->text(), u"2");
    EXPECT_EQ(sheet->findChild<QLabel*>(QStringLiteral("Total Questions"))->text(), u"10");
    // Time goes on while the sheet is open. If submitting read the clock again, the request would
    // say 3596.
    clock.advance(3s);
    sheet->submit();
    ASSERT_TRUE(ts::waitFor([&] { return ts::showsText(window(), OmrQuestionPaperScreen::kSubmittedMessage); }));
    const QList<ts::RecordedRequest> ends = server.requestsTo(u"/api/test_omr/end_test_attemptv4");
    ASSERT_EQ(ends.size(), 1);
    EXPECT_EQ(tk::parseJson(QString::fromUtf8(ends.at(0).body))["time_remaining"], "3599")
        << "the seconds left when the sheet opened";
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("View Result")));
    ASSERT_TRUE(ts::waitFor([&] { return routeNames().constLast() == u"OmrResultScreen"; }));
    // The exam page is no longer beneath the result, so going back from there cannot return to a
    // finished attempt.
    EXPECT_EQ(routeNames(), (QStringList{QStringLiteral("cards"), QStringLiteral("OmrResultScreen")}));
}

TEST_F(OmrExamPage, TheEndOfTimeOnTheSummaryHandsTheAttemptIn)
{
    (void)storedAttempt({"A"}, "10", "1");
    runGate(omrTest("10", "1"));
    OmrQuestionPaperScreen* page = examAt(1);
    ASSERT_TRUE(page);
    ASSERT_TRUE(ts::clickText(page, QStringLiteral("View all")));
    ASSERT_TRUE(ts::waitFor([&] { return page->showsSummary(); }));
    // The minute passes in single seconds, so the countdown goes through its ticks as it would in
    // use.
    for (int second = 0; second < 60; ++second)
        clock.advance(1s);
    // Nobody presses submit here: the request comes from the countdown reaching zero, and it has
    // to come although the summary covers the question.
    ASSERT_TRUE(ts::waitFor([&] { return server.requestsTo(u"/api/test_omr/end_test_attemptv4").size() == 1; }));
    EXPECT_EQ(tk::parseJson(QString::fromUtf8(
                  server.requestsTo(u"/api/test_omr/end_test_attemptv4").at(0).body))["time_remaining"],
              "0");
    ASSERT_TRUE(ts::waitFor([&] { return ts::showsText(window(), OmrQuestionPaperScreen::kSubmittedMessage); }));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("View Result")));
    ASSERT_TRUE(ts::waitFor([&] { return routeNames().constLast() == u"OmrResultScreen"; }));
    EXPECT_EQ(routeNames(), (QStringList{QStringLiteral("cards"), QStringLiteral("OmrResultScreen")}))
        << "the list the test was opened from stays";
}

TEST_F(OmrExamPage, ViewModeColoursByTheKeyAndChangesNothing)
{
    startOnCards();
    // The attempt is stored first and completed on the copy afterwards. The page gets that copy
    // directly, with no gate in between.
    TestOmrModel done = storedAttempt({"A", "C"});
    done.completeTest();
    TestOmrSolutionModel key;
    key.data = QList<TestOmrSolution>{{.solution = QStringLiteral("A")}, {.solution = QStringLiteral("B")}};
    // The test keeps a share of the record, so it can see later whether the page wrote to it.
    auto record = std::make_shared<TestOmrModel>(done);
    moveTo(cards, new OmrQuestionPaperScreen({.record = record,
                                              .resultPaperUrl = QStringLiteral("https://cdn.example.com/sol.pdf"),
                                              .answerKey = key}));
    OmrQuestionPaperScreen* page = examAt(1);
    ASSERT_TRUE(page);
    EXPECT_TRUE(ts::visibleToolButton(page, QStringLiteral("Back")));
    EXPECT_FALSE(page->findChild<QLabel*>(QStringLiteral("omrCountdown"))) << "no countdown";
    ASSERT_TRUE(ts::clickText(page, QStringLiteral("Next")));
    ASSERT_TRUE(examAt(2));
    // Question 2 is marked C and the key says B, which gives green for B and red for C.
    EXPECT_EQ(rowColours(page), (QList<Colour>{Colour::white, Colour::green, Colour::red, Colour::white}));
    tapBubble(page, QStringLiteral("D"));
    QCoreApplication::processEvents();
    // The tap on D must leave both the record in memory and the stored one at C.
    EXPECT_EQ(record->testAttempt.rows->at(1).optionSelected, u"C");
    EXPECT_EQ(LocalRepo().getTestOmrModelById(QStringLiteral("42"))->testAttempt.rows->at(1).optionSelected, u"C");
    // Looking at a finished paper must not count as a start on the server.
    EXPECT_TRUE(server.requestsTo(u"/api/test_omr/start_test").isEmpty());
    // Unlike during an attempt there is a Back button, and it leads straight to the cards.
    ts::visibleToolButton(page, QStringLiteral("Back"))->click();
    EXPECT_TRUE(ts::waitFor([&] { return routeNames() == QStringList{QStringLiteral("cards")}; }))
        << routeNames().join(u',').toStdString();
}

} // namespace
