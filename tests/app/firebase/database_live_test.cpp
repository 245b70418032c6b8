/*
 * Checks the live-class calls of FirebaseHelper: pinned messages, live comments, quick polls,
 * raised hands and viewer entries, and the comments on recorded videos and feeds. Many of these
 * calls start a write and return without anything to await, so the tests poll the node with
 * eventually; where a task is returned, the stored value is read as soon as it completes. The poll
 * tests share kPoll, where vote counts, marks and the leaderboard sit side by side.
 */
#include "app/config/flavor_firebase.h"
#include "app/firebase/comment_post.h"
#include "app/models/live/live_comment_model.h"
#include "platform/firebase/database/firebase_database.h"
#include "platform/firebase/database/server_value.h"
#include "tests/app/firebase/database_fixture.h"

#include <vector>

namespace {

using LiveTest = DatabaseTest;

const QString kPoll = QStringLiteral("data/live_quick_polls/L1");

tk::Json answerOf(bool correct)
{
    return {{"user_41", {{"is_correct", correct}, {"name", "Asha"}, {"userId", "41"}}}};
}

TEST_F(LiveTest, PinnedAdminMessagesAndCommentWindowsFollowTheirBounds)
{
    put(QStringLiteral("adminMessages/L1"), {{"a", {{"pinstatus", "1"}, {"postedAt", 1}}},
                                             {"b", {{"pinstatus", 1}, {"postedAt", 2}}},
                                             {"c", {{"pinstatus", "0"}, {"postedAt", 3}}}});
    const FirebaseHelper helper;
    const firebase::DataSnapshot pinned = ts::runTask(helper.getPinnedAdminMessages(QStringLiteral("L1")).get());
    ASSERT_EQ(pinned.childrenCount(), 1) << "the number 1 is not the text";
    EXPECT_EQ(pinned.children().front().key(), QStringLiteral("a"));

    tk::Json comments = tk::Json::object();
    for (int i = 1; i <= 40; ++i)
        comments["c" + std::to_string(100 + i)] = {{"postedAt", i}};
    put(QStringLiteral("youtubedata/L1"), comments);
    EXPECT_EQ(ts::runTask(helper.getStudentsLiveComments(QStringLiteral("L1")).get()).childrenCount(), 30);
    // Without a start time the newest 30 of 40 come; from 35 on there are 35 to 40, six in all,
    // lowest first.
    const firebase::DataSnapshot fromT = ts::runTask(helper.getStudentsLiveComments(QStringLiteral("L1"), 35).get());
    ASSERT_EQ(fromT.childrenCount(), 6) << "the start time itself included";
    EXPECT_EQ(fromT.children().front().child(QStringLiteral("postedAt")).value(), 35);
}

TEST_F(LiveTest, ALiveCommentIsStampedByTheDatabase)
{
    const LiveCommentModel comment{.pinstatus = QStringLiteral("0"),
                                   .postedAt = firebase::server_value::timestamp(),
                                   .userComment = QStringLiteral("Doubt"),
                                   .userFlag = QStringLiteral("0"),
                                   .userId = QStringLiteral("41"),
                                   .userName = QStringLiteral("Asha"),
                                   .userTime = QStringLiteral("3:07 PM")};
    FirebaseHelper().sendLiveClassComment(QStringLiteral("L1"), comment);
    ASSERT_TRUE(ts::waitFor([] { return valueAt(QStringLiteral("youtubedata/L1")).size() == 1; }));
    const tk::Json stored = valueAt(QStringLiteral("youtubedata/L1")).begin().value();
    // The comment was sent with a placeholder for the time; an integer here shows that the
    // database put its own time in its place.
    EXPECT_TRUE(stored["postedAt"].is_number_integer()) << stored.dump();
    EXPECT_EQ(stored["userComment"], "Doubt");
}

TEST_F(LiveTest, PollingIsAllowedOnlyForTheNumberOne)
{
    const FirebaseHelper helper;
    // Putting null leaves the node absent, which is refused like 0 and the text "1".
    for (const auto& [stored, allowed] :
         std::vector<std::pair<tk::Json, bool>>{{1, true}, {"1", false}, {0, false}, {nullptr, false}}) {
        SCOPED_TRACE(stored.dump());
        put(kPoll + QStringLiteral("/start_polling"), stored);
        EXPECT_EQ(ts::runTask(helper.isPollingAllowed(QStringLiteral("L1"))), allowed);
    }
}

TEST_F(LiveTest, LeaderboardScoresAddUpThePollsMarks)
{
    put(kPoll,
        {{"active_poll_answer", {{"option_0", 0}, {"option_1", 0}}}, {"positive_marks", 4}, {"negative_marks", 1}});
    const FirebaseHelper helper;
    // A wrong answer costs the negative mark, 0 - 1 = -1, and the time consumed is the clock less
    // the start, kNowMs - (kNowMs - 1500) = 1500.
    helper.markPollVote(answerOf(false), kNowMs - 1500, QStringLiteral("option_0"), QStringLiteral("L1"));
    ASSERT_TRUE(eventually(kPoll + QStringLiteral("/leaderboard/user_41"),
                           {{"name", "Asha"}, {"score", -1}, {"time_consumed", 1500}}));
    // A right answer adds the positive mark to the stored score: -1 + 4 = 3.
    helper.markPollVote(answerOf(true), kNowMs - 500, QStringLiteral("option_1"), QStringLiteral("L1"));
    EXPECT_TRUE(eventually(kPoll + QStringLiteral("/leaderboard/user_41/score"), 3));
    EXPECT_EQ(valueAt(kPoll + QStringLiteral("/active_poll_answer")), tk::Json({{"option_0", 1}, {"option_1", 1}}));

    // No correct answers: the count only.
    helper.markPollVote(std::nullopt, kNowMs, QStringLiteral("option_1"), QStringLiteral("L1"));
    // With no answer passed, option_1 goes from 1 to 2 and the score stays at 3.
    EXPECT_TRUE(eventually(kPoll + QStringLiteral("/active_poll_answer/option_1"), 2));
    EXPECT_EQ(valueAt(kPoll + QStringLiteral("/leaderboard/user_41/score")), 3);
}

TEST_F(LiveTest, MarksThatAreNotWholeNumbersCountTheVoteAndWriteNoScore)
{
    // The positive mark is a text and the negative one a fraction, so neither the right nor the
    // wrong answer below can be scored, though both are counted.
    put(kPoll, {{"active_poll_answer", {{"option_0", 0}}}, {"positive_marks", "4"}, {"negative_marks", 0.5}});
    const FirebaseHelper helper;
    helper.markPollVote(answerOf(true), kNowMs, QStringLiteral("option_0"), QStringLiteral("L1"));
    helper.markPollVote(answerOf(false), kNowMs, QStringLiteral("option_0"), QStringLiteral("L1"));
    EXPECT_TRUE(eventually(kPoll + QStringLiteral("/active_poll_answer/option_0"), 2));
    (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(100));
    // Nothing can be polled for when no write is due, so the wait above, on a condition that never
    // holds, gives a late score 100 ms to appear.
    EXPECT_EQ(valueAt(kPoll + QStringLiteral("/leaderboard")), tk::Json());
}

TEST_F(LiveTest, TheCountedVoteIsWrittenWhenItsTaskCompletesAndBadKeysAreRefusedAtOnce)
{
    put(kPoll + QStringLiteral("/active_poll_answer"), {{"option_0", 2}});
    const FirebaseHelper helper;
    // countPollVote returns a task, so once it is done the new count, 3, is read without polling.
    ts::runTask(helper.countPollVote(std::nullopt, kNowMs, QStringLiteral("option_0"), QStringLiteral("L1")));
    EXPECT_EQ(valueAt(kPoll + QStringLiteral("/active_poll_answer/option_0")), 3);
    for (const auto& [optionKey, liveId] : std::vector<std::pair<QString, QString>>{
             {QStringLiteral("option_0"), QString()}, {QStringLiteral("option/0"), QStringLiteral("L1")}}) {
        SCOPED_TRACE(QString(liveId + u' ' + optionKey).toStdString());
        // The task is not run here: the throw must come from the call itself, before there is
        // anything to await.
        EXPECT_THROW((void)helper.countPollVote(std::nullopt, kNowMs, optionKey, liveId), firebase::DatabaseException);
        EXPECT_THROW(helper.markPollVote(std::nullopt, kNowMs, optionKey, liveId), firebase::DatabaseException);
    }
}

TEST_F(LiveTest, ConcurrentVotersAreAllCounted)
{
    put(kPoll + QStringLiteral("/active_poll_answer"), {{"option_2", 0}});
    const FirebaseHelper helper;
    constexpr int kVoters = 40;
    // Forty votes are sent without waiting; a count read and written back plus one could lose some
    // of them.
    for (int voter = 0; voter < kVoters; ++voter)
        helper.markPollVote(std::nullopt, kNowMs, QStringLiteral("option_2"), QStringLiteral("L1"));
    EXPECT_TRUE(eventually(kPoll + QStringLiteral("/active_poll_answer/option_2"), kVoters));
}

TEST_F(LiveTest, ARaisedHandIsPendingUnderItsKeyAndEndsThroughIt)
{
    const FirebaseHelper helper;
    // The key is returned at once, while the request it names may be written later, hence the
    // polling.
    const QString key = helper.raiseHand(QStringLiteral("L1"));
    const QString request = QStringLiteral("data/handRaise/L1/users/") + key;
    ASSERT_TRUE(eventually(request, {{"created_at", kNowMs},
                                     {"request_status", "Pending"},
                                     {"room_id", ""},
                                     {"user_id", "41"},
                                     {"user_name", "Asha"},
                                     {"voice_call_token", ""}}));
    ts::runTask(helper.endHandRaiseCall(QStringLiteral("L1"), key));
    EXPECT_EQ(valueAt(request + QStringLiteral("/request_status")), "Ended");

    // No call is under way yet, so there is no token to read and the task throws; later the token
    // is there but is the number 12, which throws too, while the room id beside it still reads.
    EXPECT_THROW(ts::runTask(helper.getHandraiseVoiceCallToken(QStringLiteral("L1"))), std::exception);
    put(QStringLiteral("data/handRaise/L1/current_live_call/41"), {{"room_id", "v9"}, {"voice_call_token", 12}});
    EXPECT_EQ(ts::runTask(helper.getHandraiseRoomId(QStringLiteral("L1"))), QStringLiteral("v9"));
    EXPECT_THROW(ts::runTask(helper.getHandraiseVoiceCallToken(QStringLiteral("L1"))), std::exception) << "not a text";
}

TEST_F(LiveTest, WatchingIsMarkedAndUnmarked)
{
    const FirebaseHelper helper;
    helper.addLiveUser(QStringLiteral("L1"));
    ASSERT_TRUE(eventually(QStringLiteral("LiveViewData/L1/41"), true));
    helper.removeLiveUser(QStringLiteral("L1"));
    EXPECT_TRUE(eventually(QStringLiteral("LiveViewData/L1/41"), tk::Json()));
}

TEST_F(LiveTest, AnOpenPlayersEntryGoesWithTheConnectionAndAClosedOnesRemovalIsDropped)
{
    const FirebaseHelper helper;
    firebase::FirebaseDatabase& database = flavorFirebaseApp().database();
    // Both are opened on the same connection, each with a removal set for when it closes;
    // removeLiveUser for L2 must drop that removal as well as the entry.
    helper.addLiveUser(QStringLiteral("L1"));
    helper.addLiveUser(QStringLiteral("L2"));
    ASSERT_TRUE(eventually(QStringLiteral("LiveViewData/L2/41"), true));
    helper.removeLiveUser(QStringLiteral("L2"));
    ASSERT_TRUE(eventually(QStringLiteral("LiveViewData/L2/41"), tk::Json()));
    // Another device of the student watches L2 now: closing here must not
    // unmark it.
    put(QStringLiteral("LiveViewData/L2/41"), true);
    // Closing runs the removals still set: L1's entry goes, and L2's, put back above, stays.
    ts::runTask(database.closeConnection());
    EXPECT_EQ(valueAt(QStringLiteral("LiveViewData")), tk::Json({{"L2", {{"41", true}}}}));
}

TEST_F(LiveTest, CommentsOfAFolderCoursesVideoGoUnderItsOwnKeyWithTheirReplies)
{
    const FirebaseHelper helper;
    const CommentPost comment{
        .userComment = QStringLiteral("Nice"), .userId = QStringLiteral("41"), .userName = QStringLiteral("Asha")};
    // The flag picks the thread: true writes to "42_f", false to "42", so each ends up with one
    // comment.
    ts::runTask(helper.addCommentToRecordedVideo(QStringLiteral("42"), true, comment));
    ts::runTask(helper.addCommentToRecordedVideo(QStringLiteral("42"), false, comment));
    const tk::Json folder = valueAt(QStringLiteral("recordedComments/42_f"));
    ASSERT_EQ(folder.size(), 1U);
    EXPECT_EQ(folder.begin().value(),
              tk::Json({{"postedAt", kNowMs}, {"userComment", "Nice"}, {"userId", "41"}, {"userName", "Asha"}}));
    EXPECT_EQ(valueAt(QStringLiteral("recordedComments/42")).size(), 1U);

    // The key was made by the push, so it is read back from the stored node to address the reply.
    const QString commentKey = QString::fromStdString(folder.begin().key());
    // The last argument is the reply's index, here 0, and becomes its key under replies.
    ts::runTask(helper.pushMessagesToRecordedVideoCommentRepoly(commentKey, QStringLiteral("42"), true, comment, 0));
    EXPECT_EQ(valueAt(QStringLiteral("recordedComments/42_f/") + commentKey + QStringLiteral("/replies/0/userComment")),
              "Nice");
    const auto replies = helper.recordedVideoCommentsReplyStream(commentKey, QStringLiteral("42"), true);
    // current() is empty until the first snapshot comes, so it is checked before the count.
    EXPECT_TRUE(ts::waitFor([&] { return replies->current() && replies->current()->childrenCount() == 1; }));
}

TEST_F(LiveTest, CommentStreamsHoldTheNewestFiftyUnlessAllAreAsked)
{
    tk::Json comments = tk::Json::object();
    for (int i = 1; i <= 60; ++i)
        comments["c" + std::to_string(100 + i)] = {{"postedAt", i}};
    put(QStringLiteral("feedComments/p1"), comments);
    const FirebaseHelper helper;
    // Both streams watch the same 60 comments; the flag alone makes the difference between 50 and
    // 60.
    const auto newest = helper.feedCommentsStream(QStringLiteral("p1"), false);
    const auto all = helper.feedCommentsStream(QStringLiteral("p1"), true);
    EXPECT_TRUE(ts::waitFor([&] { return newest->current() && newest->current()->childrenCount() == 50; }));
    EXPECT_TRUE(ts::waitFor([&] { return all->current() && all->current()->childrenCount() == 60; }));
}

} // namespace
