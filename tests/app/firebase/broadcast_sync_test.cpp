/*
 * Checks how broadcasts under data/broadcast are chosen and copied into one student's help chat.
 * The stored sync time ties the runs together: a broadcast is copied only when dated after it, and
 * a sync that copies something moves it to the newest time copied. The choice is tested on its own
 * first, without a database. The other tests run whole syncs, directly or through BroadcastBloc's
 * states, and read back both the copies and the stored time. The last fixture serves its database
 * over HTTP so that a single write can be made to fail.
 */
#include "app/blocs/broadcast/broadcast_bloc.h"
#include "app/helpers/broadcast_helper.h"
#include "app/models/live/chat_data.h"
#include "app/storage/local_repo_keys.h"
#include "tests/app/blocs/states_after.h"
#include "tests/app/firebase/chat_times.h"
#include "tests/app/firebase/database_fixture.h"
#include "tests/app/firebase/served_database_fixture.h"

#include <QList>

#include <string>
#include <vector>

namespace {

using ts::timesOf;

using ts::FakeReply;

// The 41 in both paths is the signed-in user's id.
const QString kBroadcastCopies = QStringLiteral("helpChats/41/chats");
const QString kBroadcastSyncTime = QStringLiteral("helpChats/41/lastSyncedBroadcastTimestamp");
// Course slugs double as broadcast topics. The database fixture below gives the student only
// kNeet, so kJee stands for a course that is not theirs.
const QString kNeet = QStringLiteral("lindmar-neet-2027");
const QString kJee = QStringLiteral("lindmar-np-jee-main-2027");

ChatData broadcast(qint64 postedAt, std::optional<QStringList> topics = std::nullopt)
{
    // Left unset when no topics are given, while an empty list is set but empty. The cases below
    // need both, and both mean a broadcast for everyone.
    std::optional<tk::Identity<QStringList>> meantFor;
    if (topics)
        meantFor = tk::Identity(std::move(*topics));
    return ChatData{.userId = QStringLiteral("-1"), .postedAt = postedAt, .topics = std::move(meantFor)};
}

TEST(BroadcastSelectionTest, TheStoredTimeAndTheStudentsTopicsChooseTheBroadcasts)
{
    struct Case {
        const char* name;
        ChatData broadcast;
        // No value means a first sync, where no date is too old.
        std::optional<qint64> lastSynced;
        std::optional<QStringList> studentTopics;
        bool chosen;
    };
    // The time has to be strictly later: against a stored 5, a broadcast at 6 is chosen and those
    // at 5 and 4 are not. Topics need one exact match, so the upper-case slug fails.
    const std::vector<Case> cases = {
        {"first sync, for everyone", broadcast(5), std::nullopt, std::nullopt, true},
        {"empty topics are for everyone", broadcast(5, QStringList{}), std::nullopt, std::nullopt, true},
        {"topics and no stored list", broadcast(5, QStringList{kNeet}), std::nullopt, std::nullopt, false},
        {"one of the student's topics", broadcast(5, QStringList{kJee, kNeet}), 4, QStringList{kNeet}, true},
        {"another course's topic", broadcast(5, QStringList{kJee}), 4, QStringList{kNeet}, false},
        {"topics match exactly", broadcast(5, QStringList{kNeet.toUpper()}), 4, QStringList{kNeet}, false},
        {"dated at the stored time", broadcast(5), 5, QStringList{kNeet}, false},
        {"dated before the stored time", broadcast(4), 5, QStringList{kNeet}, false},
        {"dated after the stored time", broadcast(6), 5, std::nullopt, true},
    };
    for (const Case& c : cases) {
        // A list of one goes in, so a size of 1 or 0 is the answer for that case.
        const QList<ChatData> chosen = BroadcastHelper::broadcastsToCopy({c.broadcast}, c.lastSynced, c.studentTopics);
        EXPECT_EQ(chosen.size(), c.chosen ? 1 : 0) << c.name;
    }
    // With 5 stored and kNeet as the only topic, 8 falls out by its topic and 3 by its time. The 9
    // and 7 left keep the order they came in.
    const QList<ChatData> newestFirst = {broadcast(9), broadcast(8, QStringList{kJee}), broadcast(7), broadcast(3)};
    EXPECT_EQ(timesOf(BroadcastHelper::broadcastsToCopy(newestFirst, 5, QStringList{kNeet})), (QList<qint64>{9, 7}));
}

class BroadcastSyncTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        // The slugs written after this are what the sync compares with a broadcast's topics.
        DatabaseTest::SetUp();
        (void)LocalRepo().setSlugs({kNeet}, local_repo_keys::kMyCoursesSlugsList);
    }

    static void sync() { ts::runTask(BroadcastHelper::syncNewBroadcastMessages()); }
    [[nodiscard]] static QList<ChatData> copies()
    {
        // Read through the app's own chat parser, which gives the oldest first, while the raw
        // children under this path are stored newest first.
        return FirebaseHelper::chatMessages(ts::runTask(at(kBroadcastCopies).get()));
    }
};

TEST_F(BroadcastSyncTest, EachBroadcastMeantForTheStudentIsCopiedOnceAtItsOwnTime)
{
    put(QStringLiteral("data/broadcast"),
        {{"a", {{"postedAt", 100}, {"userComment", "for all"}, {"userId", "-1"}, {"userName", "Admin"}}},
         {"b", {{"postedAt", 300}, {"userComment", "for NEET"}, {"topics", {kNeet.toStdString()}}, {"video_id", "v"}}},
         {"c", {{"postedAt", 400}, {"userComment", "for JEE"}, {"topics", {kJee.toStdString()}}}},
         {"d", {{"userComment", "no time"}}}});
    sync();
    EXPECT_EQ(timesOf(copies()), (QList<qint64>{100, 300}));
    // The mark is the newest time copied, 300. The skipped broadcast at 400 must not move it, or
    // one for this student dated 350 would be lost.
    EXPECT_EQ(valueAt(kBroadcastSyncTime), 300);
    // The first key holds the newest copy, that of "b".
    const tk::Json first = valueAt(kBroadcastCopies).begin().value();
    // Compared whole: topics and video_id are not carried into the copy, readStatus and userFlag
    // are filled in as "0", and userTime is worked out from postedAt.
    EXPECT_EQ(first, tk::Json({{"postedAt", 300},
                               {"readStatus", "0"},
                               {"userComment", "for NEET"},
                               {"userFlag", "0"},
                               {"userTime", FirebaseHelper::chatTime(300).toStdString()}}))
        << "newest first; absent keys are not stored; " << first.dump();

    sync();
    EXPECT_EQ(copies().size(), 2) << "nothing twice";

    // A late broadcast dated before the stored time, one at it and one
    // after it, for everyone.
    put(QStringLiteral("data/broadcast/e"), {{"postedAt", 250}});
    put(QStringLiteral("data/broadcast/f"), {{"postedAt", 300}});
    put(QStringLiteral("data/broadcast/g"), {{"postedAt", 500}, {"userComment", "later"}});
    // With 300 stored, 250 and 300 are both passed over although neither was ever copied, and only
    // 500 gets through.
    sync();
    EXPECT_EQ(timesOf(copies()), (QList<qint64>{100, 300, 500}));
    EXPECT_EQ(valueAt(kBroadcastSyncTime), 500);
}

TEST_F(BroadcastSyncTest, NothingChosenLeavesTheStoredTimeAlone)
{
    sync();
    EXPECT_TRUE(valueAt(QStringLiteral("helpChats/41")).is_null()) << "no broadcasts";
    // Text where a time belongs, so any write by the sync would show.
    put(kBroadcastSyncTime, "soon");
    put(QStringLiteral("data/broadcast"), {{"a", {{"postedAt", 1}, {"topics", {kJee.toStdString()}}}}});
    sync();
    EXPECT_EQ(valueAt(kBroadcastSyncTime), "soon");
    EXPECT_TRUE(valueAt(kBroadcastCopies).is_null());
}

TEST_F(BroadcastSyncTest, OnlyTheLastFiftyChildrenAreConsidered)
{
    tk::Json all = tk::Json::object();
    // Numbering from 100 gives every key three digits, so the order of the keys as text is also
    // the order of the times.
    for (int i = 0; i < 60; ++i)
        all["b" + std::to_string(100 + i)] = {{"postedAt", 1000 + i}};
    put(QStringLiteral("data/broadcast"), all);
    sync();
    const QList<ChatData> copied = copies();
    ASSERT_EQ(copied.size(), 50);
    // The sixty times run from 1000 to 1059. The last fifty children begin at 1010, and the ten
    // before them are not copied even on a first sync.
    EXPECT_EQ(copied.constFirst().postedAt, 1010);
    EXPECT_EQ(valueAt(kBroadcastSyncTime), 1059);
}

TEST_F(BroadcastSyncTest, AChildOfTheWrongTypesIsSkippedNotTheEndOfTheSync)
{
    // Three broken shapes come before the good one: a time as text, a flag as text and a child
    // that is no object. Only "d" may be copied, and the sync must still end as complete.
    put(QStringLiteral("data/broadcast"), {{"a", {{"postedAt", "7"}}},
                                           {"b", {{"postedAt", 8}, {"yt_flag", "1"}}},
                                           {"c", "not a message"},
                                           {"d", {{"postedAt", 9}, {"userComment", "fine"}}}});
    BroadcastBloc bloc;
    EXPECT_EQ(ts::statesAfter(bloc, {SyncBroadcastMessages{}}, 2),
              (std::vector<BroadcastState>{SyncingBroadcastMessages{}, BroadcastSyncComplete{}}));
    EXPECT_EQ(timesOf(copies()), QList<qint64>{9});
    EXPECT_EQ(valueAt(kBroadcastSyncTime), 9);
}

TEST_F(BroadcastSyncTest, ReviewModeCopiesNothingAndAFailedReadEndsInTheErrorState)
{
    put(QStringLiteral("data/broadcast"), {{"a", {{"postedAt", 1}}}});
    // A setting shared by the whole process, so it is put back below before the second half of the
    // test.
    FlavorConfig::instance().testMode = true;
    {
        BroadcastBloc bloc;
        EXPECT_EQ(bloc.state(), BroadcastState(BroadcastInitial{}));
        // The states are those of a normal sync; only the database shows that nothing was copied.
        EXPECT_EQ(ts::statesAfter(bloc, {SyncBroadcastMessages{}}, 2),
                  (std::vector<BroadcastState>{SyncingBroadcastMessages{}, BroadcastSyncComplete{}}));
    }
    FlavorConfig::instance().testMode = false;
    EXPECT_TRUE(valueAt(QStringLiteral("helpChats/41")).is_null());

    // A user id that is no database key fails the first read.
    (void)LocalRepo::writeText(local_repo_keys::kUserId, QStringLiteral("4/1"));
    BroadcastBloc bloc;
    EXPECT_EQ(ts::statesAfter(bloc, {SyncBroadcastMessages{}}, 2),
              (std::vector<BroadcastState>{SyncingBroadcastMessages{}, BroadcastSyncError{}}));
}

TEST_F(BroadcastSyncTest, TwoDevicesSyncingAtOnceCopyEachBroadcastOnce)
{
    tk::Json all = tk::Json::object();
    for (int i = 0; i < 5; ++i)
        all["b" + std::to_string(i)] = {{"postedAt", 10 + i}};
    put(QStringLiteral("data/broadcast"), all);
    for (int round = 0; round < 2; ++round) {
        // QCoro tasks start running when they are called, so all three syncs are under way before
        // the first one is waited for.
        std::vector<QCoro::Task<>> syncs;
        for (int device = 0; device < 3; ++device)
            syncs.push_back(BroadcastHelper::syncNewBroadcastMessages());
        for (QCoro::Task<>& running : syncs)
            ts::runTask(std::move(running));
        // Gives the second round one new broadcast to compete for. The same write after that round
        // changes nothing.
        put(QStringLiteral("data/broadcast/b9"), {{"postedAt", 99}});
    }
    // Three syncs in each of two rounds still leave a single copy of every broadcast.
    EXPECT_EQ(timesOf(copies()), (QList<qint64>{10, 11, 12, 13, 14, 99}));
}

class BroadcastWriteFailureTest : public ServedDatabaseTest {
protected:
    void SetUp() override
    {
        ServedDatabaseTest::SetUp();
        (void)LocalRepo().setUserData(SignInData::fromJson(samples::signInDataJson()));
        database.setValue(QStringLiteral("data/broadcast"), {{"a", {{"postedAt", 100}}}, {"b", {{"postedAt", 200}}}});
        // A real earlier time, so that a mark put back to 50 can be told from one that was
        // removed.
        database.setValue(kBroadcastSyncTime, 50);
    }
};

TEST_F(BroadcastWriteFailureTest, AFailedBatchHandsItsClaimBackSoTheNextSyncCopiesIt)
{
    // Fails only the write of the copies; the other requests, those for the stored time among
    // them, are still served.
    database.http().on("PATCH", QStringLiteral("/helpChats/41/chats.json"), FakeReply::json({{"error", "down"}}, 503));
    EXPECT_ANY_THROW(ts::runTask(BroadcastHelper::syncNewBroadcastMessages()));
    // Had the mark stayed at 200, the next sync would skip both broadcasts although neither was
    // copied.
    EXPECT_EQ(database.value(kBroadcastSyncTime), 50);
    EXPECT_TRUE(database.value(kBroadcastCopies).is_null());

    // Sends the route back to the fake database, so the retry below writes for real and the mark
    // moves to 200.
    database.http().on("PATCH", QStringLiteral("/helpChats/41/chats.json"),
                       [this](const ts::RecordedRequest& request) { return database.serve(request); });
    ts::runTask(BroadcastHelper::syncNewBroadcastMessages());
    EXPECT_EQ(database.value(kBroadcastSyncTime), 200);
    EXPECT_EQ(database.value(kBroadcastCopies).size(), 2U);
}

} // namespace
