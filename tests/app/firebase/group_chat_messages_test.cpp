/*
 * Checks how GroupChatMessages builds a room's message list from three sources: pages read
 * backwards in time, a live query for what is newer, and the pinned message. The fixture opens a
 * room and waits until both the first page and the live query are there, so later writes count as
 * live. Tests then write into the database and compare the times shown. The last test uses a
 * served database instead, where the first read can be made to fail.
 */
#include "app/screens/group_chat/group_chat_messages.h"

#include "tests/app/firebase/chat_times.h"
#include "tests/app/firebase/served_database_fixture.h"
#include "tests/app/firebase/signed_in_database_fixture.h"

#include <QSignalSpy>

#include <string>

namespace {

using ts::timesOf;

const QString kRoom = QStringLiteral("data/CourseRoomChat/room_7");
// The path used when the room is opened with isFolderCourse set; otherwise kRoom is read.
const QString kFolderRoom = QStringLiteral("folderCourseRoomChat/room_7");

tk::Json roomMessage(qint64 postedAt, const std::string& text, const std::string& userId = "58")
{
    return {{"postedAt", postedAt}, {"userComment", text}, {"userId", userId}, {"userName", "priya"}};
}

// Both ends are included: roomRange(26, 45) gives twenty times.
QList<qint64> roomRange(qint64 first, qint64 last)
{
    QList<qint64> times;
    for (qint64 t = first; t <= last; ++t)
        times.append(t);
    return times;
}

class GroupChatMessagesTest : public SignedInDatabaseTest {
protected:
    // The room's newest page loaded, live query open.
    GroupChatMessages& opened(bool isFolderCourse = false)
    {
        room = std::make_unique<GroupChatMessages>(isFolderCourse, QStringLiteral("room_7"));
        room->start();
        // Waiting for the first page alone would leave a gap in which a test's write might come
        // before the live query is open.
        EXPECT_TRUE(ts::waitFor([&] { return room->initialLoadDone() && room->isListening(); }));
        return *room;
    }
    void loadMore()
    {
        room->loadMoreMessages();
        // Relies on isLoadingMore() being on by the time loadMoreMessages() returns; otherwise the
        // wait would end at once.
        EXPECT_TRUE(ts::waitFor([&] { return !room->isLoadingMore(); }));
    }

    std::unique_ptr<GroupChatMessages> room;
};

TEST_F(GroupChatMessagesTest, PagesOfTwentyGoBackAndLiveMessagesFollowTheNewest)
{
    tk::Json messages = tk::Json::object();
    // Keys run against time, k999 for time 1 down to k955 for time 45, so a list sorted by key
    // would come out backwards.
    for (int t = 1; t <= 45; ++t)
        messages["k" + std::to_string(1000 - t)] = roomMessage(t, "message " + std::to_string(t));
    put(kRoom, messages);
    GroupChatMessages& shown = opened();
    // The newest twenty of 45 messages: 45 - 20 + 1 = 26 is the oldest.
    EXPECT_EQ(timesOf(shown.messages()), roomRange(26, 45));
    EXPECT_EQ(shown.oldestPostedAt(), 26);
    EXPECT_EQ(shown.newestPostedAt(), 45);
    // The two further pages hold 6 to 25 and then the remaining five, 1 to 5.
    loadMore();
    loadMore();
    EXPECT_EQ(timesOf(shown.messages()), roomRange(1, 45));
    // An empty page changes nothing; the next request asks again.
    QSignalSpy loading(&shown, &GroupChatMessages::loadingMoreChanged);
    loadMore();
    // On and off once each, so the request really read the database and found nothing.
    EXPECT_EQ(loading.size(), 2);
    EXPECT_EQ(shown.oldestPostedAt(), 1);

    // Live: a new message, a repeat of a listed one (same time, sender and
    // text), and a late one dated before the first page, which the live
    // query, starting after it, does not cover.
    put(kRoom + QStringLiteral("/n1"), roomMessage(50, "new"));
    put(kRoom + QStringLiteral("/n2"), roomMessage(50, "new"));
    put(kRoom + QStringLiteral("/n3"), roomMessage(3, "late"));
    put(kRoom + QStringLiteral("/n4"), roomMessage(60, "newer", "-1"));
    // The message with time 60 is written last, so the ones before it have had their turn when it
    // shows.
    ASSERT_TRUE(ts::waitFor([&] { return shown.newestPostedAt() == 60; }));
    // The 45 paged messages plus 50 and 60. The repeat n2 and the late n3 are not added.
    EXPECT_EQ(shown.messages().size(), 47);
    // Index 44 is the last paged message, time 45; the live ones must follow it in order of time.
    EXPECT_EQ(timesOf(shown.messages()).mid(44), (QList<qint64>{45, 50, 60}));
}

TEST_F(GroupChatMessagesTest, AnEmptyRoomPagesNothingAndItsFirstMessageComesLive)
{
    GroupChatMessages& shown = opened(true);
    EXPECT_TRUE(shown.messages().isEmpty());
    EXPECT_FALSE(shown.oldestPostedAt());
    shown.loadMoreMessages();
    EXPECT_FALSE(shown.isLoadingMore()) << "no oldest time, no read";
    put(kFolderRoom + QStringLiteral("/a"), roomMessage(5, "first"));
    ASSERT_TRUE(ts::waitFor([&] { return shown.messages().size() == 1; }));
    EXPECT_EQ(shown.newestPostedAt(), 5);
    EXPECT_FALSE(shown.oldestPostedAt()) << "set by pages only";
}

TEST_F(GroupChatMessagesTest, TheNewestPinnedMessageIsShownWithItsTimeAsTextOrNumber)
{
    const QString pinned = QStringLiteral("data/CourseRoomChat/pinnedMessages/room_7");
    // The greater postedAt wins, here p2. Its userId is stored as a number and is expected back as
    // the text "58".
    put(pinned, {{"p1", {{"postedAt", 1000}, {"userId", "-1"}, {"userComment", "old"}}},
                 {"p2", {{"postedAt", 2000}, {"userId", 58}, {"userName", "priya"}, {"userComment", "newest"}}}});
    GroupChatMessages& shown = opened();
    ASSERT_TRUE(ts::waitFor([&] { return shown.pinned().has_value(); }));
    EXPECT_EQ(shown.pinned()->userComment, QStringLiteral("newest"));
    EXPECT_EQ(shown.pinned()->postedAtMs(), 2000);
    EXPECT_EQ(shown.pinned()->userId, QStringLiteral("58"));
    EXPECT_FALSE(shown.pinned()->isFromAdmin());

    // The institute's tools store the time as text too.
    put(pinned, {{"p3", {{"postedAt", "3000"}, {"userId", "-1"}, {"userComment", "as text"}}}});
    // Waits for the new text, not just for a pinned message, since the old one stays until the
    // change arrives.
    ASSERT_TRUE(
        ts::waitFor([&] { return shown.pinned() && shown.pinned()->userComment == QStringLiteral("as text"); }));
    EXPECT_EQ(shown.pinned()->postedAtMs(), 3000);
    EXPECT_TRUE(shown.pinned()->isFromAdmin());
    // Null deletes the node, and with it the pinned message goes.
    put(pinned, nullptr);
    EXPECT_TRUE(ts::waitFor([&] { return !shown.pinned(); }));
}

TEST(PinnedCommentTest, ReadsWhatItGetsAndWritesItsNineKeys)
{
    const PinnedComment comment = PinnedComment::fromJson({{"postedAt", "soon"}, {"userComment", 5}});
    EXPECT_EQ(comment.postedAtMs(), 0) << "a text that is no whole number counts as 0";
    EXPECT_EQ(comment.userComment, QStringLiteral("5"));
    EXPECT_FALSE(comment.userId);
    // The unreadable time is written back as it came, though it counts as 0. Of the fields not
    // given, image, type and url become empty texts and the others null.
    EXPECT_EQ(comment.toJson(), tk::Json({{"postedAt", "soon"},
                                          {"userId", nullptr},
                                          {"userName", nullptr},
                                          {"pinstatus", nullptr},
                                          {"image", ""},
                                          {"userComment", "5"},
                                          {"type", ""},
                                          {"userFlag", nullptr},
                                          {"url", ""}}));
    // Reading its own output gives an equal comment, so nulls and empty texts survive the round
    // trip.
    EXPECT_EQ(PinnedComment::fromJson(comment.toJson()), comment);
}

using GroupChatFailureTest = ServedDatabaseTest;

TEST_F(GroupChatFailureTest, AFirstPageThatCannotBeReadIsReportedAndRetried)
{
    database.setValue(kRoom, {{"a", roomMessage(5, "hello")}});
    // The room does hold a message, but reads of this path are answered with 401, so an empty list
    // would be the wrong result.
    database.http().on("GET", QStringLiteral("/data/CourseRoomChat/room_7.json"),
                       ts::FakeReply::json({{"error", "Permission denied"}}, 401));
    GroupChatMessages room(false, QStringLiteral("room_7"));
    QSignalSpy failed(&room, &GroupChatMessages::loadFailed);
    room.start();
    ASSERT_TRUE(ts::waitFor([&] { return failed.size() == 1; }));
    // The live query starts only after a first page has been read.
    EXPECT_FALSE(room.isListening());

    // Hands the path back to the fake database, so that the retry gets the stored message.
    database.http().on("GET", QStringLiteral("/data/CourseRoomChat/room_7.json"),
                       [this](const ts::RecordedRequest& request) { return database.serve(request); });
    room.retry();
    ASSERT_TRUE(ts::waitFor([&] { return room.initialLoadDone() && room.messages().size() == 1; }));
    EXPECT_TRUE(room.isListening());
}

} // namespace
