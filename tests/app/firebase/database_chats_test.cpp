/*
 * Checks the chat, broadcast, group-room and room-poll calls of FirebaseHelper against the
 * in-memory database. A test puts the nodes a call reads, runs the call, then compares either the
 * parsed models or the raw nodes it wrote. The signed-in student is "41", which is why the help
 * chat sits under that id, and times come from the test clock, so a written time can be compared
 * exactly with kNowMs. Room poll votes are not awaited, so their nodes are polled instead.
 */
#include "app/models/live/chat_data.h"
#include "app/models/live/group_chat_room_model.h"
#include "tests/app/firebase/database_fixture.h"

#include <QList>

#include <vector>

namespace {

using ChatsTest = DatabaseTest;

// The "unread" counters and the broadcast sync time sit beside this node, under helpChats/41, not
// inside it.
const QString kChats = QStringLiteral("helpChats/41/chats");

QList<qint64> timesOf(const QList<ChatData>& messages)
{
    QList<qint64> times;
    for (const ChatData& message : messages)
        times.append(message.postedAt);
    return times;
}

QList<qint64> range(qint64 first, qint64 last)
{
    QList<qint64> times;
    for (qint64 t = first; t <= last; ++t)
        times.append(t);
    return times;
}

QList<ChatData> page(const FirebaseHelper& helper, std::optional<qint64> endAt)
{
    return FirebaseHelper::chatMessages(ts::runTask(helper.chatQuery(QStringLiteral("41"), endAt).get()));
}

TEST_F(ChatsTest, HelpChatPagesGoFromTheNewestHundredToTheFiftyBeforeIt)
{
    // Times 1 to 150 get the keys "m999" down to "m850", the exact reverse, so sorting by key
    // would show at once.
    tk::Json chats = tk::Json::object();
    // Keys in another order than the times, so the order is the query's.
    for (int i = 1; i <= 150; ++i)
        chats["m" + std::to_string(1000 - i)] = {{"postedAt", i}, {"userComment", "message"}};
    put(kChats, chats);
    const FirebaseHelper helper;
    const QList<ChatData> newest = page(helper, std::nullopt);
    EXPECT_EQ(timesOf(newest), range(51, 150));
    // The first message is the oldest of its page, 51, and serves as the bound for the next page,
    // which ends at 50.
    const QList<ChatData> older = page(helper, newest.constFirst().postedAt);
    EXPECT_EQ(timesOf(older), range(1, 50)) << "the bound itself is left out";
}

TEST_F(ChatsTest, AChildThatIsNotAReadableMessageIsSkippedNotFatal)
{
    // Only "a" and "f" are readable. "b" has no time, "c" has its time as a text, "d" is no map,
    // and "e" has a good time but a text as yt_flag.
    put(QStringLiteral("data/broadcast"), {{"a", {{"postedAt", 3}, {"userComment", "third"}}},
                                           {"b", {{"userComment", "no time"}}},
                                           {"c", {{"postedAt", "4"}}},
                                           {"d", "not a map"},
                                           {"e", {{"postedAt", 5}, {"yt_flag", "1"}}},
                                           {"f", {{"postedAt", 1}, {"topics", {"t1"}}}}});
    const QList<ChatData> broadcasts = ts::runTask(FirebaseHelper().getBroadcastMessages());
    EXPECT_EQ(timesOf(broadcasts), (QList<qint64>{3, 1})) << "newest first";
    ASSERT_TRUE(broadcasts.value(1).topics);
    EXPECT_EQ(broadcasts.value(1).topics->get(), QStringList{QStringLiteral("t1")});

    put(QStringLiteral("data/broadcast"), "not a node of messages");
    EXPECT_TRUE(ts::runTask(FirebaseHelper().getBroadcastMessages()).isEmpty());
}

TEST_F(ChatsTest, TheWelcomeMessageKeepsTheTextAndTimeOfItsMaking)
{
    FlavorConfig& config = FlavorConfig::instance();
    // The configuration is one shared instance, so its text is put back at the end for the tests
    // after this one.
    const std::optional<QString> saved = config.customHelpChatMessage;
    config.customHelpChatMessage = QStringLiteral("Welcome! Ask us anything.");
    // The text is read when the message is made; changing the configuration afterwards must not
    // reach it.
    const ChatData welcome = ChatData::adminMessage();
    config.customHelpChatMessage = QStringLiteral("Changed later");
    EXPECT_EQ(welcome, (ChatData{.userId = QStringLiteral("-1"),
                                 .userName = QStringLiteral("Admin"),
                                 .userComment = QStringLiteral("Welcome! Ask us anything."),
                                 .readStatus = QStringLiteral("0"),
                                 .postedAt = kNowMs}));
    config.customHelpChatMessage = saved;

    EXPECT_EQ(welcome.toString(),
              QStringLiteral("ChatData(userId: -1, userName: Admin, userComment: Welcome! Ask us anything., "
                             "userPhone: null, userFlag: null, userEmail: null, readStatus: 0, image: null, "
                             "userTime: null, type: null, url: null, postedAt: ") +
                  QString::number(welcome.postedAt) +
                  QStringLiteral(", topics: null, videoId: null, courseId: null, ytFlag: null, folderWiseCourse: "
                                 "null, pollId: null, pollStatus: null, question: null)"));
}

TEST_F(ChatsTest, TextMessagesRaiseTheUnreadCounterAndUploadsLeaveItAlone)
{
    const FirebaseHelper helper;
    // With both flags false and no room id the message goes to the student's help chat; further
    // down, true, true and "r1" send it to folderCourseRoomChat/r1.
    ts::runTask(helper.onSendButtonPressed(QStringLiteral("Hello"), false, false, QString()));
    EXPECT_EQ(valueAt(QStringLiteral("helpChats/41/unread")),
              tk::Json({{"admin", 1}, {"lastMessage", "Hello"}, {"lastMessageTime", kNowMs}, {"user", 0}}));
    // A send sets user back to 0 whatever it held, here 3, while admin goes from 1 to 2.
    put(QStringLiteral("helpChats/41/unread/user"), 3);
    ts::runTask(helper.onSendButtonPressed(QStringLiteral("Again"), false, false, QString()));
    EXPECT_EQ(valueAt(QStringLiteral("helpChats/41/unread/admin")), 2);
    EXPECT_EQ(valueAt(QStringLiteral("helpChats/41/unread/user")), 0);

    const tk::Json chats = valueAt(kChats);
    ASSERT_EQ(chats.size(), 2U);
    const tk::Json& first = chats.begin().value();
    EXPECT_EQ(first, tk::Json({{"postedAt", kNowMs},
                               {"readStatus", "0"},
                               {"userComment", "Hello"},
                               {"userFlag", "0"},
                               {"userId", "41"},
                               {"userName", "asha"},
                               {"userTime", FirebaseHelper::chatTime(kNowMs).toStdString()}}))
        << first.dump();
    EXPECT_EQ(FirebaseHelper::chatTime(kNowMs).size(), 8) << "hh:mm and the marker";

    // A group-chat message has no read flag and touches no unread node.
    ts::runTask(helper.onSendButtonPressed(QStringLiteral("Class"), true, true, QStringLiteral("r1")));
    const tk::Json room = valueAt(QStringLiteral("folderCourseRoomChat/r1"));
    ASSERT_EQ(room.size(), 1U);
    EXPECT_FALSE(room.begin().value().contains("readStatus"));
    EXPECT_EQ(valueAt(QStringLiteral("helpChats/41/unread/admin")), 2);
}

TEST_F(ChatsTest, TheUnreadCounterCountsMessagesSentAtTheSameMoment)
{
    const FirebaseHelper helper;
    // The sends are all started before the first is awaited, so they overlap. A count read and
    // written back plus one could lose some; reaching 20 needs each send to add to what the
    // database holds at that moment.
    std::vector<QCoro::Task<>> sends;
    for (int i = 0; i < 20; ++i)
        sends.push_back(helper.updateUnreadNode(QStringLiteral("m"), kNowMs, QStringLiteral("41")));
    for (QCoro::Task<>& send : sends)
        ts::runTask(std::move(send));
    EXPECT_EQ(valueAt(QStringLiteral("helpChats/41/unread/admin")), 20);
}

TEST_F(ChatsTest, BroadcastsAreCopiedInBatchesEachFollowedByItsSyncTime)
{
    // Times run from 1000 to 1259, so the sync time left at the end is 1000 + 259.
    QList<ChatData> messages;
    for (int i = 0; i < 260; ++i)
        messages.append(ChatData{.userComment = QStringLiteral("b"), .postedAt = 1000 + i});
    // Message 3 brings its own read status and time text, to tell filling in missing fields from
    // overwriting those that are there.
    messages[3].readStatus = QStringLiteral("1");
    messages[3].userTime = QStringLiteral("01:00 AM");
    ts::runTask(FirebaseHelper().pushBroadcastMessagesToHelpChats(QStringLiteral("41"), messages));
    const tk::Json chats = valueAt(kChats);
    EXPECT_EQ(chats.size(), 260U);
    EXPECT_EQ(ts::runTask(FirebaseHelper().getLastSyncedBroadcastTimestamp()), 1259);
    const QList<ChatData> copied = FirebaseHelper::chatMessages(ts::runTask(at(kChats).get()));
    ASSERT_EQ(copied.size(), 260);
    // Fields the broadcast lacked are filled in: both flags with "0" and the time text from its
    // postedAt, here 1000.
    EXPECT_EQ(copied[0].readStatus, QStringLiteral("0"));
    EXPECT_EQ(copied[0].userFlag, QStringLiteral("0"));
    EXPECT_EQ(copied[0].userTime, FirebaseHelper::chatTime(1000));
    EXPECT_EQ(copied[3].readStatus, QStringLiteral("1"));
    EXPECT_EQ(copied[3].userTime, QStringLiteral("01:00 AM"));

    put(QStringLiteral("helpChats/41/lastSyncedBroadcastTimestamp"), "soon");
    EXPECT_EQ(ts::runTask(FirebaseHelper().getLastSyncedBroadcastTimestamp()), std::nullopt);
}

TEST_F(ChatsTest, TheGeneralRoomIsMadeOnceForAStudentWithoutARoomList)
{
    const FirebaseHelper helper;
    // The database holds nothing for "7" yet, so this call makes the room itself, with "room_"
    // plus that id as the room's id.
    const QList<GroupChatRoomModel> rooms =
        ts::runTask(helper.getChatRooms(QStringLiteral("7"), QStringLiteral("neet"), true));
    const GroupChatRoomModel general{.roomId = QStringLiteral("room_7"),
                                     .roomName = QStringLiteral("General"),
                                     .onlyAdminCanMessage = false,
                                     .createdAt = kNowMs};
    EXPECT_EQ(rooms, QList<GroupChatRoomModel>{general});
    ASSERT_TRUE(eventually(
        QStringLiteral("folderCourseRoom/7/room_7"),
        {{"created_at", kNowMs}, {"only_admin_can_message", false}, {"room_id", "room_7"}, {"room_name", "General"}}));
    // An hour on, a newly made room would carry a later createdAt, so equality with `general`
    // proves the stored one was read.
    clock.setNow(QDateTime::fromMSecsSinceEpoch(kNowMs + 3'600'000));
    EXPECT_EQ(ts::runTask(helper.setGeneralRoom(QStringLiteral("7"), true)), QList<GroupChatRoomModel>{general})
        << "the stored room, not a new one";
}

TEST_F(ChatsTest, ListedRoomsFollowTheGeneralRoomAndUnusableOnesAreLeftOut)
{
    // The list under user/7/41 decides which rooms come and in what order. Of its six entries, " "
    // is blank, "missing" has no node, "bad/id" has a slash, and "r3" has no name and a text as
    // its time; "r2" and "r1" remain, after the general room, which is not in the list.
    put(QStringLiteral("data/CourseRoom"),
        {{"user", {{"7", {{"41", {"r2", " ", "missing", "bad/id", "r3", "r1"}}}}}},
         {"7",
          {{"room_7", {{"room_id", "room_7"}, {"room_name", "General"}}},
           {"r1", {{"room_id", "r1"}, {"room_name", "Doubts"}, {"only_admin_can_message", true}}},
           {"r2", {{"room_id", "r2"}, {"room_name", "Notes"}, {"created_at", 5}}},
           {"r3", {{"room_id", "r3"}, {"created_at", "yesterday"}}}}}});
    const QList<GroupChatRoomModel> rooms =
        ts::runTask(FirebaseHelper().getChatRooms(QStringLiteral("7"), QStringLiteral("neet"), false));
    QStringList names;
    for (const GroupChatRoomModel& room : rooms)
        names.append(room.roomName);
    EXPECT_EQ(names, (QStringList{u"General"_qs, u"Notes"_qs, u"Doubts"_qs}));
    EXPECT_TRUE(rooms.value(2).onlyAdminCanMessage);

    // A list that is itself a text makes the call throw, unlike a bad entry inside a list, which
    // is skipped.
    put(QStringLiteral("data/CourseRoom/user/7/41"), "r1");
    EXPECT_THROW(ts::runTask(FirebaseHelper().getChatRooms(QStringLiteral("7"), QStringLiteral("neet"), false)),
                 std::exception);
}

TEST_F(ChatsTest, GroupChatPagesAndTheLiveStreamExcludeTheirBounds)
{
    // Times are 10 to 300 in tens. The newest page holds 20 of the 30, from 110 to 300.
    tk::Json room = tk::Json::object();
    for (int i = 1; i <= 30; ++i)
        room["k" + std::to_string(100 + i)] = {{"postedAt", i * 10}};
    put(QStringLiteral("data/CourseRoomChat/r1"), room);
    const FirebaseHelper helper;
    EXPECT_EQ(timesOf(ts::runTask(helper.fetchGroupChatMessages(false, QStringLiteral("r1")))).constFirst(), 110);
    const QList<ChatData> older = ts::runTask(helper.fetchGroupChatMessages(false, QStringLiteral("r1"), 110));
    EXPECT_EQ(timesOf(older), (QList<qint64>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    EXPECT_TRUE(ts::runTask(helper.fetchGroupChatMessages(true, QStringLiteral("r1"))).isEmpty());

    // The message at 300 is already stored; if the bound were included, the stream would hold two
    // children and the wait would run out.
    const auto live = helper.groupChatRealTimeMessagesStream(false, QStringLiteral("r1"), 300);
    put(QStringLiteral("data/CourseRoomChat/r1/k999"), {{"postedAt", 301}});
    ASSERT_TRUE(ts::waitFor([&] { return live->current().has_value() && live->current()->childrenCount() == 1; }));
    EXPECT_EQ(timesOf(FirebaseHelper::chatMessages(*live->current())), QList<qint64>{301});
}

// Many students vote at once: every vote counts.
TEST_F(ChatsTest, RoomPollVotesAreCountedByTheDatabaseAndTheAnswerIsKept)
{
    const QString poll = QStringLiteral("data/polls_course_room/r1/poll");
    // Votes are counted only where the counts exist already, so both options start at 0.
    put(poll + QStringLiteral("/activePollAnswer"), {{"option0", 0}, {"option1", 0}});
    const FirebaseHelper helper;
    for (int voter = 0; voter < 25; ++voter)
        helper.markCommunityPollVote({{"user_" + std::to_string(voter), {{"is_correct", true}}}},
                                     QStringLiteral("option1"), QStringLiteral("r1"));
    EXPECT_TRUE(eventually(poll + QStringLiteral("/activePollAnswer/option1"), 25));
    EXPECT_TRUE(ts::waitFor([&] { return valueAt(poll + QStringLiteral("/userAnswers")).size() == 25; }));

    // No counts yet: only the answer is kept.
    helper.markCommunityPollVote({{"user_41", {{"is_correct", false}}}}, QStringLiteral("option0"),
                                 QStringLiteral("r2"));
    // The whole node is compared, so a count made from nothing would fail here too.
    EXPECT_TRUE(eventually(QStringLiteral("data/polls_course_room/r2/poll"),
                           {{"userAnswers", {{"user_41", {{"is_correct", false}}}}}}));
}

} // namespace
