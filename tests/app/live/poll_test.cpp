/*
 * Follows a live poll from its database node to the panel, and a vote from the tap to the places
 * it lands in: the option's count, the leaderboard entry and the vote kept in LocalRepo. Most
 * tests write a poll, build a panel for it, wait until it shows and then vote. Changes are waited
 * for, while things that must not happen are checked after settle(). Share and timer texts are
 * also tested directly, and a last fixture makes the count write fail to show what a vote does
 * then.
 */
#include "app/ui/poll/poll_share.h"
#include "app/ui/poll/poll_timer.h"
#include "tests/app/live/poll_fixture.h"
#include "tools/loopback-http/fake_database_server.h"

#include <QTest>

#include <chrono>

namespace {

using namespace std::chrono_literals;

// The default poll starts with one vote for option 0, two for option 1 and no count for option 2;
// the numbers expected below build on that.
const QString kCounts = QStringLiteral("data/live_quick_polls/L1/active_poll_answer");
const QString kEntry = QStringLiteral("data/live_quick_polls/L1/leaderboard/user_41");

// Goes through a real mouse event, so it covers the path from tile to vote that a direct call to
// vote() skips.
void tap(PollOptionsTile* tile)
{
    QTest::mouseClick(tile, Qt::LeftButton);
}

TEST_F(PollTest, ThePanelShowsOnlyWhileTheQuestionAndItsCountsExist)
{
    // Only the third row may show. The last three rows do have counts, so nothing but their
    // malformed question can keep the panel hidden.
    const struct {
        const char* name;
        tk::Json node;
        bool shows;
    } cases[] = {
        {"no poll", tk::Json::object({{"start_polling", 1}}), false},
        {"no counts yet", {{"active_poll", question()}}, false},
        {"question and counts", {{"active_poll", question()}, {"active_poll_answer", {{"option_0", 0}}}}, true},
        {"wrong kinds",
         {{"active_poll", {{"question", 5}, {"options", {"a"}}, {"totalOptions", 1}}},
          {"active_poll_answer", {{"option_0", 0}}}},
         false},
        {"options not a list",
         {{"active_poll", {{"question", "Q"}, {"options", "a"}, {"totalOptions", 1}}},
          {"active_poll_answer", {{"option_0", 0}}}},
         false},
        {"not a map", {{"active_poll", "Q?"}, {"active_poll_answer", {{"option_0", 0}}}}, false},
    };
    for (const auto& [name, node, shows] : cases) {
        SCOPED_TRACE(name);
        put(kPollNode, node);
        Poll* poll = showPoll(false);
        if (shows) {
            EXPECT_TRUE(showsPoll(poll));
        } else {
            // There is no event to wait for when nothing should appear, so the updates get time to
            // arrive before the check.
            settle();
            EXPECT_FALSE(poll->shownPoll());
            EXPECT_TRUE(poll->isHidden());
        }
        EXPECT_EQ(poll->optionTiles().size(), shows ? 3 : 0);
        // Removed here so that the next row's poll meets only a new panel, with no state from this
        // one.
        delete poll;
    }

    // A claimed option count beyond the texts makes no empty tiles.
    tk::Json many = question();
    // Tiles go by the three option texts; going by the claim would ask for a billion widgets.
    many["totalOptions"] = 1'000'000'000;
    startPoll(many);
    Poll* poll = showPoll(true);
    ASSERT_TRUE(showsPoll(poll));
    EXPECT_EQ(poll->optionTiles().size(), 3);

    // The institute ends the poll.
    put(kPollNode + QStringLiteral("/active_poll"), nullptr);
    // Writing null removes the question but leaves the counts, so the panel must hide on the loss
    // of either one.
    EXPECT_TRUE(ts::waitFor([poll] { return !poll->shownPoll() && poll->isHidden(); }));
}

TEST_F(PollTest, TheQuestionAndItsOptionsShowAsWritten)
{
    // A QLabel left at its default format guesses whether text is rich text, and would render such
    // strings as images, bold text or a link instead of showing their characters.
    const char* question = R"(<img src="file:///etc/hostname">Which is prime?)";
    const char* options[] = {R"(<img src="data:image/png;base64,iVBORw0KGgo=">)", "<b>7</b>",
                             R"(<a href="https://lindmar.example">9</a>)"};
    startPoll({{"question", question},
               {"options", {options[0], options[1], options[2]}},
               {"totalOptions", 3},
               {"pollId", "p1"}});
    const Poll* poll = showPoll(false);
    ASSERT_TRUE(showsPoll(poll));
    EXPECT_TRUE(showsAsWritten(QString::fromUtf8(question)));
    for (const char* option : options)
        EXPECT_TRUE(showsAsWritten(QString::fromUtf8(option)));
}

TEST_F(PollTest, AnEmptyLiveIdShowsNothingAndWritesNothing)
{
    startPoll();
    Poll* poll = showPoll(true, QString());
    settle();
    EXPECT_FALSE(poll->shownPoll());
    EXPECT_TRUE(poll->isHidden());
    // The vote is called directly because a hidden panel offers no tile to tap. The poll stored
    // under L1 must stay as it was.
    ts::runTask(poll->vote(0));
    EXPECT_EQ(valueAt(kCounts), tk::Json({{"option_0", 1}, {"option_1", 2}}));
    EXPECT_EQ(LocalRepo().getPollVote(QString()), std::nullopt);
}

TEST_F(PollTest, OneVoteIsCountedKeptAndShown)
{
    startPoll();
    Poll* poll = showPoll(false);
    ASSERT_TRUE(showsPoll(poll));
    EXPECT_FALSE(poll->shownChoice());
    EXPECT_EQ(poll->optionTiles()[0]->percentText(), QString()) << "no shares before voting";

    // Two quick taps: one vote.
    poll->setExpanded(true);
    // Both taps go out before anything is waited for, so the first tap itself must bar the second,
    // not the later arrival of its count.
    tap(poll->optionTiles()[2]);
    tap(poll->optionTiles()[1]);
    ASSERT_TRUE(ts::waitFor([poll] { return poll->shownChoice() == 2; }));
    // Option 2 had no count, and the vote creates it at 1.
    EXPECT_TRUE(eventually(kCounts, {{"option_0", 1}, {"option_1", 2}, {"option_2", 1}}));
    ts::runTask(poll->vote(0));
    settle();
    EXPECT_EQ(valueAt(kCounts), tk::Json({{"option_0", 1}, {"option_1", 2}, {"option_2", 1}}));

    const std::optional<PollData> kept = LocalRepo().getPollVote(QStringLiteral("L1"));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->selectedOptionIndex, 2);
    EXPECT_EQ(kept->question, QStringLiteral("Which is prime?"));

    // Counts only repaint the tiles.
    const QList<PollOptionsTile*> tiles = poll->optionTiles();
    // The counts are now 5, 2 and 1: 5 of 8 is 62.5 percent, cut to 62 and not rounded up.
    put(kCounts + QStringLiteral("/option_0"), 5);
    ASSERT_TRUE(ts::waitFor([tiles] { return tiles[0]->percentText() == QStringLiteral("62 %"); }));
    // The same pointers show that the tiles were kept. A rebuild on each count would also leave
    // the list taken above pointing at deleted tiles.
    EXPECT_EQ(poll->optionTiles(), tiles);
    // Option 1 is the answer, option 2 the wrong choice, and option 0 is neither.
    EXPECT_EQ(tiles[1]->look(), PollOptionsTile::Look::correct);
    EXPECT_EQ(tiles[2]->look(), PollOptionsTile::Look::wrong);
    EXPECT_EQ(tiles[0]->look(), PollOptionsTile::Look::plain);
    EXPECT_TRUE(tiles[2]->isSelected());
}

TEST_F(PollTest, AClosedPollCollapsesAndRecordsNothing)
{
    // Only the number 1 opens voting: zero, the text "1", true and null all count as closed.
    for (const tk::Json& closed : {tk::Json(0), tk::Json("1"), tk::Json(true), tk::Json()}) {
        SCOPED_TRACE(closed.dump());
        startPoll();
        put(kPollNode + QStringLiteral("/start_polling"), closed);
        Poll* poll = showPoll(false);
        ASSERT_TRUE(showsPoll(poll));
        poll->setExpanded(true);
        ts::runTask(poll->vote(1));
        EXPECT_TRUE(poll->isExpanded());
        // The fold hangs on the test clock, so the panel is still open right after the vote and
        // closes once the clock moves, without real waiting.
        clock.advance(2s);
        EXPECT_FALSE(poll->isExpanded()) << "folded 2 seconds after the tap";
        settle();
        EXPECT_FALSE(poll->shownChoice());
        EXPECT_EQ(valueAt(kCounts), tk::Json({{"option_0", 1}, {"option_1", 2}}));
        EXPECT_EQ(LocalRepo().getPollVote(QStringLiteral("L1")), std::nullopt);
        delete poll;
    }
}

TEST_F(PollTest, AScoredVoteTimesTheAnswerFromTheQuestionsArrival)
{
    startPoll();
    Poll* poll = showPoll(true);
    ASSERT_TRUE(showsPoll(poll));
    // The start time is read from the test clock when the question arrives, so the advances below
    // are exactly the time measured.
    EXPECT_EQ(poll->startTimeMs(), kNowMs);
    clock.advance(1500ms);
    // New counts and a rebuild leave the start time alone.
    put(kCounts + QStringLiteral("/option_0"), 3);
    // A total of 3 + 2 = 5 proves that the new counts have reached the panel before the vote is
    // cast.
    ASSERT_TRUE(ts::waitFor([poll] { return poll->shownPoll()->totalVotes == 5; }));
    ts::runTask(poll->vote(1));
    EXPECT_TRUE(eventually(kEntry, {{"name", "Asha"}, {"score", 4}, {"time_consumed", 1500}}));
    EXPECT_EQ(valueAt(kCounts + QStringLiteral("/option_1")), 3);

    // A wrong answer to the next question takes the negative marks away.
    clock.advance(500ms);
    // Only the question is replaced; the marks and counts beside it stay, so the next vote is
    // scored by the same rules.
    put(kPollNode + QStringLiteral("/active_poll"), question(true, "Which is even?"));
    ASSERT_TRUE(ts::waitFor([poll] { return poll->shownPoll()->question == QStringLiteral("Which is even?"); }));
    EXPECT_FALSE(poll->shownChoice()) << "a new question drops the old vote";
    EXPECT_EQ(LocalRepo().getPollVote(QStringLiteral("L1")), std::nullopt);
    clock.advance(250ms);
    ts::runTask(poll->vote(0));
    // The score carries on, 4 - 1 = 3, but the time is replaced: 250, not 1750. The 500 ms before
    // the new question arrived are not counted either.
    EXPECT_TRUE(eventually(kEntry, {{"name", "Asha"}, {"score", 3}, {"time_consumed", 250}}));
}

TEST_F(PollTest, AnUnscoredVoteWritesNoEntryAndShowsTheChoiceAsWrong)
{
    // All counts start at zero, so a single vote is 1 of 1 and shows as 100 %.
    startPoll(question(false), {{"option_0", 0}, {"option_1", 0}, {"option_2", 0}});
    Poll* poll = showPoll(false);
    ASSERT_TRUE(showsPoll(poll));
    ts::runTask(poll->vote(0));
    ASSERT_TRUE(ts::waitFor([poll] { return poll->optionTiles()[0]->percentText() == QStringLiteral("100 %"); }));
    EXPECT_EQ(poll->optionTiles()[1]->percentText(), QStringLiteral("0 %"));
    EXPECT_EQ(poll->optionTiles()[0]->look(), PollOptionsTile::Look::wrong);
    // Option 1, the right answer of the scored question, stays plain here: without scoring no tile
    // is marked as correct.
    EXPECT_EQ(poll->optionTiles()[1]->look(), PollOptionsTile::Look::plain);
    settle();
    EXPECT_TRUE(valueAt(QStringLiteral("data/live_quick_polls/L1/leaderboard")).is_null());
}

TEST_F(PollTest, AKeptVoteComesBackForItsQuestionOnlyAndGoesWithThePoll)
{
    startPoll();
    (void)LocalRepo().recordPollVote(PollData::fromFirebaseData(question()).copyWith(2), QStringLiteral("L1"));
    Poll* reopened = showPoll(true);
    ASSERT_TRUE(showsPoll(reopened));
    EXPECT_EQ(reopened->shownChoice(), 2);
    EXPECT_EQ(reopened->optionTiles()[1]->percentText(), QStringLiteral("66 %")) << "2 of 3, not 67";
    ts::runTask(reopened->vote(1));
    settle();
    EXPECT_EQ(valueAt(kCounts), tk::Json({{"option_0", 1}, {"option_1", 2}})) << "no second vote";
    // Closed first, so that the next vote is recorded while no panel for L1 is open.
    delete reopened;

    // Another question under the same live id: the old vote goes.
    (void)LocalRepo().recordPollVote(PollData::fromFirebaseData(question(true, "Old?")).copyWith(0),
                                     QStringLiteral("L1"));
    // Votes are stored by live id alone, so the panel has to compare the kept question, "Old?",
    // with the one shown before it trusts the choice.
    Poll* poll = showPoll(true);
    ASSERT_TRUE(showsPoll(poll));
    EXPECT_FALSE(poll->shownChoice());
    EXPECT_EQ(LocalRepo().getPollVote(QStringLiteral("L1")), std::nullopt);

    // The institute ends the poll: the vote goes with it.
    ts::runTask(poll->vote(1));
    // Makes sure a vote is stored before the poll ends; otherwise the wait for its removal would
    // pass on an empty store.
    ASSERT_TRUE(LocalRepo().getPollVote(QStringLiteral("L1")));
    put(kPollNode + QStringLiteral("/active_poll"), nullptr);
    EXPECT_TRUE(ts::waitFor([] { return !LocalRepo().getPollVote(QStringLiteral("L1")); }));

    // A kept vote that does not read is dropped, and voting is open.
    (void)LocalRepo::writeText(QStringLiteral("Poll_L1"), QStringLiteral("{not json"));
    // The question was removed above, so the poll is written again before the unreadable vote is
    // tried.
    startPoll();
    Poll* fresh = showPoll(false);
    ASSERT_TRUE(showsPoll(fresh));
    EXPECT_FALSE(fresh->shownChoice());
}

TEST_F(PollTest, SharesAndTimerTexts)
{
    PollData poll = PollData::fromFirebaseData(
        {{"totalOptions", 3}, {"question", "Q"}, {"options", {"a", "b", "c"}}, {"option_0", 29}, {"option_1", 71}});
    // In doubles 0.29 × 100 comes out just below 29, so cutting that product would lose a whole
    // percent.
    EXPECT_EQ(pollPercentText(poll, 0), QStringLiteral("29 %")) << "not the 28 of 0.29 × 100";
    EXPECT_EQ(pollPercentText(poll, 1), QStringLiteral("71 %"));
    EXPECT_EQ(pollPercentText(poll, 2), std::nullopt) << "no count, no share";
    EXPECT_EQ(pollShare(poll, 2), std::nullopt);
    // With no votes at all the share is 0 instead of a division by zero. It differs from the
    // missing count above, which gives no value.
    poll.votes = {0, 0};
    poll.totalVotes = 0;
    EXPECT_EQ(pollPercentText(poll, 0), QStringLiteral("0 %"));
    EXPECT_EQ(pollShare(poll, 0), 0.0);

    // Minutes and seconds are not padded: 65 is 1 × 60 + 5, shown as "1 : 5". Numeric text is read
    // as a number, fractions are cut, and a boolean or a number too large for an integer gives no
    // text.
    const struct {
        tk::Json remaining;
        std::optional<QString> shown;
    } timers[] = {
        {600, QStringLiteral("10 : 0")},  {65, QStringLiteral("1 : 5")}, {"65", QStringLiteral("1 : 5")},
        {59.9, QStringLiteral("0 : 59")}, {"soon", std::nullopt},        {true, std::nullopt},
        {tk::Json(), std::nullopt},       {1e300, std::nullopt},
    };
    for (const auto& [remaining, shown] : timers) {
        SCOPED_TRACE(remaining.dump());
        EXPECT_EQ(PollTimer::timerText(remaining), shown);
    }

    const QString node = QStringLiteral("data/live_quick_poll_timer/L1/remainingTimer");
    put(node, 65);
    auto* timer = new PollTimer(QStringLiteral("L1"), false, window());
    ASSERT_TRUE(ts::waitFor([timer] { return !timer->isHidden() && timer->text() == QStringLiteral("1 : 5"); }));
    // The timer was seen showing first, so this checks that an unreadable value hides it again.
    put(node, "no number");
    EXPECT_TRUE(ts::waitFor([timer] { return timer->isHidden(); }));
}

// The live database on a loopback server whose count writes fail while
// `failCounts` is set.
class FailingCountsTest : public PollTest {
protected:
    void SetUp() override
    {
        PollTest::SetUp();
        // The address is set before a test builds its panel, so the panel's reads and writes go to
        // this server.
        FlavorConfig::instance().temporaryFirebaseUrl = live.url().toString();
        // Only PATCH requests under the counts path pass through here. The flag is read on every
        // request, so a test can let writes through midway; those go on to the normal database
        // handling.
        live.http().onPrefix(
            "PATCH", QStringLiteral("/data/live_quick_polls/L1/active_poll_answer"),
            [this](const ts::RecordedRequest& request) {
                return failCounts ? ts::FakeReply::json({{"error", "unavailable"}}, 503) : live.serve(request);
            });
    }

    // The configuration is a shared instance that outlives the test, while the server is a member
    // of the fixture. Left set, the address would send later tests to a server that is gone.
    void TearDown() override
    {
        FlavorConfig::instance().temporaryFirebaseUrl.reset();
        PollTest::TearDown();
    }

    ts::FakeDatabaseServer live;
    bool failCounts = true;
};

TEST_F(FailingCountsTest, AVoteWhoseCountFailsIsNotKeptAndVotingStaysOpen)
{
    live.setValue(kPollNode, {{"active_poll", question()},
                              {"active_poll_answer", {{"option_0", 1}, {"option_1", 2}}},
                              {"start_polling", 1},
                              {"positive_marks", 4},
                              {"negative_marks", 1}});
    Poll* poll = showPoll(false);
    ASSERT_TRUE(showsPoll(poll));
    // The count is written before the vote is kept or scored. When it answers 503, neither of the
    // other two steps may have happened, or the student would be locked out without a counted
    // vote.
    ts::runTask(poll->vote(1));
    settle();
    EXPECT_FALSE(poll->shownChoice());
    EXPECT_EQ(LocalRepo().getPollVote(QStringLiteral("L1")), std::nullopt);
    EXPECT_TRUE(live.value(QStringLiteral("data/live_quick_polls/L1/leaderboard")).is_null()) << "not scored";

    failCounts = false;
    ts::runTask(poll->vote(1));
    EXPECT_TRUE(ts::waitFor([poll] { return poll->shownChoice() == 1; }));
    // 2 + 1 = 3 shows that the failed attempt left nothing behind in the count.
    EXPECT_EQ(live.value(kCounts + QStringLiteral("/option_1")), 3);
    EXPECT_TRUE(LocalRepo().getPollVote(QStringLiteral("L1")));
    // The score is waited for because it may be written after the choice already shows.
    EXPECT_TRUE(ts::waitFor([this] { return live.value(kEntry + QStringLiteral("/score")) == 4; }));
}

} // namespace
