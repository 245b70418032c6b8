/*
 * Takes pictures of the two forms of the poll, the overlay on a video and the docked one below it,
 * before and after votes, and of the leaderboard dialog. Each test calls showPlayerAndChat first:
 * it writes two polls, builds the page and sets the two poll pointers that the votes and checks
 * use. Every poll has a live id of its own, so a vote in one leaves the other open. Pictures are
 * taken after waiting for the state they are meant to show.
 */
#include "app/firebase/firebase_helper.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/storage/local_repo.h"
#include "app/ui/poll/poll.h"
#include "app/ui/poll/poll_options_tile.h"
#include "app/ui/poll_leaderboard/poll_leader_board.h"
#include "app/ui/poll_leaderboard/poll_leader_board_dialog.h"
#include "tests/app/models/accounts/account_samples.h"
#include "tests/app/screens/app_root_fixture.h"
#include "tests/support/run_task.h"

#include <QLabel>

namespace {

class PollScreenshotsTest : public fixture::AppRootTest {
protected:
    void SetUp() override
    {
        AppRootTest::SetUp();
        (void)LocalRepo().setUserData(SignInData::fromJson(samples::signInDataJson()));
    }

    static void put(const QString& path, tk::Json value)
    {
        ts::runTask(FirebaseHelper().staticDatabaseReference().child(path).set(std::move(value)));
    }

    // The answer is a list of option indexes, so {1} makes "7" the right option. Ravi and Meena
    // tie at 12 points, and Ravi's 1800 against 2100 puts him first on the board.
    static void startPoll(const QString& liveId)
    {
        put(QStringLiteral("data/live_quick_polls/") + liveId,
            {{"active_poll",
              {{"question", "Which of these numbers is prime?"},
               {"options", {"4", "7", "9", "15"}},
               {"totalOptions", 4},
               {"answer", {1}}}},
             {"active_poll_answer", {{"option_0", 3}, {"option_1", 9}, {"option_2", 2}, {"option_3", 1}}},
             {"start_polling", 1},
             {"positive_marks", 4},
             {"negative_marks", 1},
             {"enable_leaderboard", true},
             {"leaderboard",
              {{"user_1", {{"name", "Meena K S"}, {"score", 12}, {"time_consumed", 2100}}},
               {"user_2", {{"name", "Ravi Kumar"}, {"score", 12}, {"time_consumed", 1800}}},
               {"user_3", {{"name", "Joy"}, {"score", 7}, {"time_consumed", 900}}}}}});
        // The timer has a node outside the poll's own. Its 95 seconds show as "1 : 35", the text
        // showPlayerAndChat looks for.
        put(QStringLiteral("data/live_quick_poll_timer/") + liveId + QStringLiteral("/remainingTimer"), 95);
    }

    // A player's video area with the overlay poll of `overlayId`, and the
    // live chat's docked poll of `dockedId` below it.
    void showPlayerAndChat(const QString& overlayId, const QString& dockedId)
    {
        startPoll(overlayId);
        startPoll(dockedId);
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        auto* video = new QWidget;
        video->setObjectName(QStringLiteral("videoStandIn"));
        video->setAttribute(Qt::WA_StyledBackground);
        // The selector by object name keeps the dark background on this widget; a bare rule would
        // also reach the poll laid out inside it.
        video->setStyleSheet(QStringLiteral("#videoStandIn { background: #37474F; }"));
        video->setMinimumHeight(260);
        auto* videoColumn = new QVBoxLayout(video);
        m_overlay = new Poll(overlayId, true);
        // The alignment keeps the overlay at its own size in the corner instead of stretching it
        // across the video.
        videoColumn->addWidget(m_overlay, 0, Qt::AlignLeft | Qt::AlignTop);
        videoColumn->addStretch();
        column->addWidget(video);
        m_docked = new Poll(dockedId, false);
        column->addWidget(m_docked);
        column->addWidget(new PollLeaderBoard(dockedId));
        column->addStretch();
        start(page);
        // ASSERT_TRUE returns from the function it stands in, so this helper has to be void and
        // hands its widgets over in members.
        ASSERT_TRUE(ts::waitFor([this] { return m_overlay->shownPoll() && m_docked->shownPoll(); }));
        m_docked->setExpanded(true);
        ASSERT_TRUE(shows(QStringLiteral("1 : 35")));
    }

    // Tiles carry no share before a vote is shown, so text on tile 0 tells that the vote has
    // arrived, whichever option was chosen.
    void voteAndWait(Poll* poll, qint64 option)
    {
        ts::runTask(poll->vote(option));
        ASSERT_TRUE(ts::waitFor([poll] { return !poll->optionTiles()[0]->percentText().isEmpty(); }));
    }

    // Both are null until showPlayerAndChat runs. The page's widget tree owns the polls, so
    // nothing here deletes them.
    Poll* m_overlay = nullptr;
    Poll* m_docked = nullptr;
};

TEST_F(PollScreenshotsTest, BothFormsBeforeAndAfterARightAndAWrongVote)
{
    showPlayerAndChat(QStringLiteral("class_a"), QStringLiteral("class_b"));
    captureWindow(QStringLiteral("poll_before_vote"));

    // Index 1 is "7", the right answer; index 2 is "9".
    voteAndWait(m_overlay, 1);
    voteAndWait(m_docked, 2);
    EXPECT_EQ(m_overlay->optionTiles()[1]->look(), PollOptionsTile::Look::correct);
    EXPECT_EQ(m_docked->optionTiles()[2]->look(), PollOptionsTile::Look::wrong);
    captureWindow(QStringLiteral("poll_overlay_right_docked_wrong"));
}

TEST_F(PollScreenshotsTest, TheOtherWayRoundAndTheLeaderboard)
{
    // New live ids start without a kept vote, as votes are stored per id.
    showPlayerAndChat(QStringLiteral("class_c"), QStringLiteral("class_d"));
    voteAndWait(m_overlay, 0);
    voteAndWait(m_docked, 1);
    EXPECT_EQ(m_overlay->optionTiles()[0]->look(), PollOptionsTile::Look::wrong);
    EXPECT_EQ(m_docked->optionTiles()[1]->look(), PollOptionsTile::Look::correct);
    captureWindow(QStringLiteral("poll_overlay_wrong_docked_right"));

    auto* link = window()->findChild<PollLeaderBoard*>();
    ASSERT_TRUE(link);
    ASSERT_TRUE(ts::waitFor([link] { return !link->isHidden(); }));
    link->openLeaderBoard();
    // Both texts come from the board of the docked poll's id, the one the link was built with;
    // "Ravi" is the first word of "Ravi Kumar".
    ASSERT_TRUE(shows(QStringLiteral("12 Points")));
    ASSERT_TRUE(shows(QStringLiteral("Ravi")));
    captureWindow(QStringLiteral("poll_leaderboard"));
}

} // namespace
