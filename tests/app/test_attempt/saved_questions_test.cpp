// The saved-questions controller, the list screen and the practice page, on
// the loopback fake.

#include "app/screens/saved_question_page/saved_question_page.h"
#include "app/ui/no_data.h"
#include "app/ui/offline_text.h"
#include "app/ui/save_question_status_widget.h"
#include "app/ui/saved_question_card.h"
#include "app/ui/saved_question_option_card.h"
#include "tests/app/test_attempt/question_tools_fixture.h"
#include "toolkit/bloc/bloc_recorder.h"

#include <QLabel>
#include <QTest>

namespace {

using namespace question_tools;

// Answers are option positions counted from 1, not option texts: "2" on q1 means "36", and "1,3"
// on q2 means "2" and "5". The tests below rely on the order q1, q2, q7, on q1 having four options
// and on q2 having two correct ones.
tk::Json threeSaved()
{
    return tk::Json::array({questionItem("q1", "<p>What is 12 × 3?</p>", {"34", "36", "38", "40"}, "2"),
                            questionItem("q2", "<p>Which are prime?</p>", {"2", "4", "5", "9"}, "1,3"),
                            questionItem("q7", "<p>The capital of France is</p>", {"Berlin", "Paris"}, "2", "305")});
}

// The helpers search the window again on each call and keep no pointers, so a wait condition that
// calls them sees the widgets as they are at that moment, also after a redraw.
class SavedQuestionsTest : public QuestionToolsTest {
protected:
    // findChildren also returns hidden widgets. isVisibleTo(window()) drops cards that are hidden
    // themselves or sit under a hidden parent, without needing the window itself to be on screen.
    [[nodiscard]] QList<SavedQuestionCard*> cards() const
    {
        QList<SavedQuestionCard*> shown;
        for (SavedQuestionCard* card : window()->findChildren<SavedQuestionCard*>()) {
            if (card->isVisibleTo(window()))
                shown.append(card);
        }
        return shown;
    }
    [[nodiscard]] QStringList cardIds() const
    {
        QStringList ids;
        for (const SavedQuestionCard* card : cards())
            ids << card->question().questionId;
        return ids;
    }
    // Null until a practice page exists. optionCards() dereferences it unchecked, so a wait for
    // the page to open has to test practicePage() first.
    [[nodiscard]] SavedQuestionPage* practicePage() const { return window()->findChild<SavedQuestionPage*>(); }
    [[nodiscard]] QList<SavedQuestionOptionCard*> optionCards() const
    {
        return practicePage()->findChildren<SavedQuestionOptionCard*>();
    }
};

// Each case expects Loading as the first state and then judges the last one with its own
// predicate.
TEST_F(SavedQuestionsTest, TheLoadStatesFollowTheReply)
{
    struct Case {
        const char* name;
        FakeReply reply;
        std::function<bool(const SavedQuestionsState&)> last;
    };
    const Case cases[] = {
        {"three questions", FakeReply::json({{"status", 200}, {"data", threeSaved()}}),
         [](const SavedQuestionsState& state) {
             const auto* loaded = std::get_if<SavedQuestionsLoaded>(&state);
             // The question number is the place in the list counted from 1, not part of the id:
             // the third item is q7 and gets number 3.
             return loaded && loaded->questions.size() == 3 && loaded->questions.at(2).questionNumber == 3;
         }},
        {"an empty list", FakeReply::json({{"status", 200}, {"data", tk::Json::array()}}),
         [](const SavedQuestionsState& state) { return std::holds_alternative<SavedQuestionsNoData>(state); }},
        {"a bad element", FakeReply::json({{"status", 200}, {"data", tk::Json::array({{{"id", 5}}})}}),
         [](const SavedQuestionsState& state) {
             // One element that can't be read fails the whole load, even though the reply has
             // status 200.
             const auto* error = std::get_if<SavedQuestionsError>(&state);
             return error && !error->message.isEmpty();
         }},
        {"a server error", FakeReply::json({{"message", "down"}}, 500),
         [](const SavedQuestionsState& state) { return std::holds_alternative<SavedQuestionsError>(state); }},
        {"a dropped connection", FakeReply::drop(),
         [](const SavedQuestionsState& state) {
             const auto* error = std::get_if<SavedQuestionsError>(&state);
             return error && error->message == u"Some error occured";
         }},
    };
    start(new QWidget);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The in-memory list outlives a case, so it is emptied first; otherwise the three
        // questions of the first case would still be there in the later ones.
        fixture::flavor().savedQuestionsList = QList<QuestionDetails>();
        server.on("GET", "/api/Test_Series/getSavedQuestions", c.reply);
        // Created before the event is added so that it catches Loading, and anew for each case so
        // that the count of states starts at zero.
        const tk::BlocRecorder<SavedQuestionsState> recorder(savedBloc());
        savedBloc().add(LoadSavedQuestionsEvent{});
        // Two states make a finished load: Loading, then the outcome.
        ASSERT_TRUE(ts::waitFor([&] { return recorder.states().size() >= 2; }));
        EXPECT_EQ(recorder.states().front(), SavedQuestionsState(SavedQuestionsLoading{}));
        EXPECT_TRUE(c.last(recorder.states().back()));
    }
    // Only the readable list is kept in memory and in the store.
    server.on("GET", "/api/Test_Series/getSavedQuestions", FakeReply::json({{"status", 200}, {"data", threeSaved()}}));
    savedBloc().add(LoadSavedQuestionsEvent{});
    // The last case began with an emptied list and its connection was dropped, so a size of 3 can
    // only come from this load.
    ASSERT_TRUE(ts::waitFor([&] { return fixture::flavor().savedQuestionsList->size() == 3; }));
    // The store is waited for separately, since the list in memory may be ready first. q7 is the
    // last item, so its id in the text shows that the end of the list was written too.
    EXPECT_TRUE(ts::waitFor([] { return LocalRepo::readText(local_repo_keys::kSavedQuestions).contains(u"q7"); }));
}

// Both refreshes work on the same list, so the states must differ by something finer than a
// millisecond timestamp. If they compared equal, a listener that skips equal states would miss the
// second refresh.
TEST_F(SavedQuestionsTest, TwoRefreshesInTheSameMillisecondAreTwoStates)
{
    start(new QWidget);
    const tk::BlocRecorder<SavedQuestionsState> recorder(savedBloc());
    savedBloc().add(RefreshSavedQuestionsEvent{});
    savedBloc().add(RefreshSavedQuestionsEvent{});
    ASSERT_TRUE(ts::waitFor([&] { return recorder.states().size() == 2; }));
    EXPECT_NE(recorder.states().at(0), recorder.states().at(1));
}

TEST_F(SavedQuestionsTest, TheListShowsEachStateAndLoadsOncePerVisit)
{
    serveSavedQuestions(threeSaved());
    start(new SavedQuestionsScreen(QStringLiteral("Saved Questions")));
    ASSERT_TRUE(ts::waitFor([&] { return cards().size() == 3; }));
    EXPECT_TRUE(shows(QStringLiteral("Banking Mock Series->Mock Test 1")));
    EXPECT_TRUE(shows(QStringLiteral("Question 3")));
    // Redraws do not load again.
    savedBloc().add(RefreshSavedQuestionsEvent{});
    (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(200));
    // The wait above has a condition that is never true, so it runs its full 200 ms and gives an
    // unwanted second request time to arrive before the count.
    EXPECT_EQ(server.requestsTo(u"/api/Test_Series/getSavedQuestions").size(), 1);

    // Removing from a card takes every entry of that question off at once.
    QList<QuestionDetails> doubled = fixture::flavor().savedQuestionsList.value();
    // doubled is a copy taken before the removal, so its entries at 1 (q2) and 2 (q7) stay usable
    // after the controller shortens its own list.
    savedBloc().add(RemoveSavedQuestionsEvent{doubled.at(1)});
    ASSERT_TRUE(ts::waitFor([&] { return cardIds() == QStringList({"q1", "q7"}); }));

    // A refresh shows the in-memory list; an empty one is the empty panel.
    fixture::flavor().savedQuestionsList = QList<QuestionDetails>{doubled.at(2)};
    // Assigning the list redraws nothing by itself; the event makes the screen read it again.
    savedBloc().add(RefreshSavedQuestionsEvent{});
    ASSERT_TRUE(ts::waitFor([&] { return cardIds() == QStringList({"q7"}); }));
    fixture::flavor().savedQuestionsList = QList<QuestionDetails>();
    savedBloc().add(RefreshSavedQuestionsEvent{});
    EXPECT_TRUE(ts::waitFor([&] { return window()->findChild<NoData*>() && cards().isEmpty(); }));
    // An empty list must not be mistaken for a lost connection.
    EXPECT_EQ(window()->findChild<Offline*>(), nullptr);
}

TEST_F(SavedQuestionsTest, AFailedOrEmptyLoadShowsItsTextOrTheEmptyPanel)
{
    // The reply succeeds, but its element is a string instead of an object, so the load ends in
    // the error state.
    server.on("GET", "/api/Test_Series/getSavedQuestions",
              FakeReply::json({{"status", 200}, {"data", tk::Json::array({"not a question"})}}));
    start(new SavedQuestionsScreen(QStringLiteral("Bookmarks")));
    ASSERT_TRUE(ts::waitFor([&] { return window()->findChild<QLabel*>(QStringLiteral("savedQuestionsError")); }));
    EXPECT_FALSE(window()->findChild<QLabel*>(QStringLiteral("savedQuestionsError"))->text().isEmpty());

    // The list loads once per visit, so the new reply is seen by pushing a second screen, not by a
    // refresh.
    serveSavedQuestions(tk::Json::array());
    (void)m_navigator->push(tk::pageRoute(new SavedQuestionsScreen(QStringLiteral("Bookmarks"))));
    EXPECT_TRUE(ts::waitFor([&] { return window()->findChild<NoData*>() != nullptr; }));
}

TEST_F(SavedQuestionsTest, UnsavingFromACardTakesItOffTheList)
{
    serveSavedQuestions(threeSaved());
    serveToggle("q1", 0);
    start(new SavedQuestionsScreen(QStringLiteral("Saved Questions")));
    ASSERT_TRUE(ts::waitFor([&] { return cards().size() == 3; }));
    auto* bookmark = cards().at(0)->findChild<SaveQuestionStatusWidget*>();
    // The tap toggles, so it only unsaves if the bookmark starts out saved.
    ASSERT_TRUE(bookmark->isSaved());
    QTest::mouseClick(bookmark, Qt::LeftButton);
    ASSERT_TRUE(ts::waitFor([&] { return cardIds() == QStringList({"q2", "q7"}); }));
    // The refresh that follows the toggle keeps it off.
    (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(200));
    // Checked again after a full 200 ms, because a late refresh could bring q1 back after the
    // first check had passed.
    EXPECT_EQ(cardIds(), QStringList({"q2", "q7"}));
    // The entry must leave the shared list as well as the screen, since a refresh draws from that
    // list.
    EXPECT_EQ(fixture::flavor().savedQuestionsList->size(), 2);
}

TEST_F(SavedQuestionsTest, PracticeMarksTheChoiceAndEveryCorrectOption)
{
    serveSavedQuestions(threeSaved());
    start(new SavedQuestionsScreen(QStringLiteral("Saved Questions")));
    ASSERT_TRUE(ts::waitFor([&] { return cards().size() == 3; }));
    QTest::mouseClick(cards().at(0), Qt::LeftButton);
    ASSERT_TRUE(ts::waitFor([&] { return practicePage() && optionCards().size() == 4; }));
    EXPECT_TRUE(shows(QStringLiteral("Question 1 / 3")));

    // question counts from 0 and tapped from 1. statuses has one entry per option: "2" for a
    // correct choice, "1" for a wrong one, "0" for options not chosen. correct flags each right
    // option whatever was tapped, so tapping option 1 of question 2 gives "1" there and flags
    // options 1 and 3.
    struct Case {
        int question;
        int tapped;
        QStringList statuses;
        QList<bool> correct;
    };
    // Question 1 answers "2"; question 2 answers "1,3".
    const Case cases[] = {
        {0, 1, {"2", "0", "0", "0"}, {false, true, false, false}},
        {0, 2, {"0", "1", "0", "0"}, {false, true, false, false}},
        {1, 1, {"1", "0", "0", "0"}, {true, false, true, false}},
        {1, 4, {"0", "0", "0", "2"}, {true, false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "question " << c.question + 1 << " option " << c.tapped);
        // clear() goes back to index 0 and hides the answer, so calling next() c.question times
        // lands on the wanted question whatever the previous case left behind.
        practicePage()->clear();
        for (int move = 0; move < c.question; ++move)
            practicePage()->next();
        ASSERT_TRUE(ts::waitFor([&] { return practicePage()->index() == c.question && !optionCards().isEmpty(); }));
        QTest::mouseClick(optionCards().at(c.tapped - 1), Qt::LeftButton);
        // The cards are looked up again after the tap instead of being kept from before it, as
        // showing the answer may replace them.
        ASSERT_TRUE(ts::waitFor([&] { return practicePage()->isAnswerShown() && optionCards().at(0)->isVisible(); }));
        QStringList statuses;
        QList<bool> correct;
        for (const SavedQuestionOptionCard* card : optionCards()) {
            statuses << card->status();
            correct << card->isCorrect();
        }
        EXPECT_EQ(statuses, c.statuses);
        EXPECT_EQ(correct, c.correct);
        EXPECT_NE(practicePage()->findChild<QWidget*>(QStringLiteral("savedQuestionSolution")), nullptr);
        // A second tap changes nothing.
        QTest::mouseClick(optionCards().at(0), Qt::LeftButton);
        // Lets queued updates run, so that a change caused by the second tap would show in the
        // next check.
        QCoreApplication::processEvents();
        EXPECT_EQ(optionCards().at(c.tapped - 1)->status(), c.statuses.at(c.tapped - 1));
    }
}

TEST_F(SavedQuestionsTest, ThePracticeMovesStayInsideTheList)
{
    serveSavedQuestions(threeSaved());
    start(new SavedQuestionsScreen(QStringLiteral("Saved Questions")));
    ASSERT_TRUE(ts::waitFor([&] { return cards().size() == 3; }));
    QTest::mouseClick(cards().at(2), Qt::LeftButton);
    ASSERT_TRUE(ts::waitFor([&] { return practicePage() != nullptr; }));
    // The page opens at the tapped card, here the third, and not at the start of the list.
    EXPECT_EQ(practicePage()->index(), 2);
    // Shows an answer first, so that clear() has both an index and a shown answer to reset.
    practicePage()->checkAnswer(1);
    practicePage()->clear();
    EXPECT_EQ(practicePage()->index(), 0);
    EXPECT_FALSE(practicePage()->isAnswerShown());
    // At the first question previous() does nothing; it neither wraps round nor closes the page.
    practicePage()->previous();
    EXPECT_EQ(practicePage()->index(), 0);
    practicePage()->next();
    practicePage()->next();
    EXPECT_EQ(practicePage()->index(), 2);
    // At index 2 of three questions next() pops the practice page, which leaves the list screen as
    // the only route.
    practicePage()->next();
    EXPECT_TRUE(ts::waitFor([&] { return m_navigator->routes().size() == 1; })) << "forward from the last closes";
}

TEST(SavedQuestionPage, ReadsTheAnswerAsAListOfOptionNumbers)
{
    // Entries are split at commas and trimmed, and what isn't a positive number is dropped: " 2 ,
    // 4 " gives 2 and 4, while "x,0,-1" gives an empty set, the same as an empty answer.
    const std::pair<const char*, QSet<qint64>> cases[] = {
        {"3", {3}}, {"1,3", {1, 3}}, {" 2 , 4 ", {2, 4}}, {"", {}}, {"x,0,-1", {}}};
    for (const auto& [answer, numbers] : cases)
        EXPECT_EQ(SavedQuestionPage::correctOptions(QString::fromUtf8(answer)), numbers) << answer;
}

} // namespace
