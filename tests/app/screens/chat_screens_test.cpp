/*
 * Drives the help chat and the group chat screens inside the app root, with the in-memory Firebase
 * as the other side of the conversation. A test puts JSON at the database paths a screen reads,
 * opens the screen and waits for its widgets; later puts arrive as live changes. Message counts,
 * the scroll bar and the nodes read back then show what was loaded, kept in place or written. The
 * student signed in by SetUp and the fixed clock are shared by all the tests, and the paths and
 * times in the data have to agree with them.
 */
#include "app/firebase/firebase_helper.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/screens/chat_screen/chat_message_view.h"
#include "app/screens/chat_screen/chat_screen.h"
#include "app/screens/chat_screen/help_chat_messages.h"
#include "app/screens/group_chat/group_chat_by_id_screen.h"
#include "app/screens/group_chat/group_chat_messages.h"
#include "app/screens/group_chat/group_chat_room_card.h"
#include "app/screens/group_chat/group_chat_rooms.h"
#include "app/screens/group_chat/group_chat_screen.h"
#include "app/screens/group_chat/pinned_comment_card.h"
#include "app/storage/local_repo.h"
#include "app/ui/chat_bubbles/chat_bubble_selector.h"
#include "app/ui/chat_input/chat_input_field.h"
#include "app/ui/load_failed_view.h"
#include "app/ui/no_data.h"
#include "tests/app/models/accounts/account_samples.h"
#include "tests/app/screens/app_root_fixture.h"
#include "tests/support/run_task.h"
#include "toolkit/json/json.h"

#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>

#include <string>

namespace {

using fixture::FakeReply;

// The 41 here and in the room lists below is the signed-in student's id.
const QString kHelpChat = QStringLiteral("helpChats/41/chats");
// Classic courses keep their rooms here and folder courses under the next path. Below both,
// <course>/<room> holds a room, and user/<course>/<student> holds the list of rooms assigned to a
// student.
const QString kRooms = QStringLiteral("data/CourseRoom");
const QString kFolderRooms = QStringLiteral("folderCourseRoom");

// The id "-1" stands for the institute's side and gets the name Admin; any other id gets the one
// student name.
tk::Json chatMessage(qint64 postedAt, const std::string& text, const std::string& userId = "-1")
{
    return {{"postedAt", postedAt},
            {"userComment", text},
            {"userId", userId},
            {"userName", userId == "-1" ? "Admin" : "priya nair"}};
}

// Messages a minute apart from `first`, numbered from 1.
tk::Json chatMessages(qint64 first, int count)
{
    tk::Json messages = tk::Json::object();
    // Counting keys from 1001 keeps them equally long, so their text order is also the order in
    // time; with plain numbers "m10" would sort before "m2". Every third message is from student
    // 41 and the others are from Admin.
    for (int i = 1; i <= count; ++i)
        messages["m" + std::to_string(1000 + i)] =
            chatMessage(first + qint64(i) * 60'000, "Message " + std::to_string(i), i % 3 == 0 ? "41" : "-1");
    return messages;
}

// Goes through fromJson, so the flag for a folder course is given as the text "1" or "0". The slug
// reappears in the push topics checked below.
AllCourseData chatCourse(const char* id, bool folder)
{
    return AllCourseData::fromJson({{"id", id},
                                    {"course_name", "JEE Main 2027 — Complete Mathematics"},
                                    {"course_slug", "maths-2024"},
                                    {"folder_wise_course", folder ? "1" : "0"}});
}

class ChatScreensTest : public fixture::AppRootTest {
protected:
    void SetUp() override
    {
        // The base has to run first: it opens this test's own store, into which the student is
        // then saved.
        AppRootTest::SetUp();
        (void)LocalRepo().setUserData(SignInData::fromJson(samples::signInDataJson()));
        // Times in the data are written relative to kNow, and a room made by the app is dated by
        // this clock.
        clock.setNow(QDateTime::fromMSecsSinceEpoch(kNow));
    }

    // Replaces the whole node at the path and returns once the write is done; a null value removes
    // the node.
    static void put(const QString& path, tk::Json value)
    {
        ts::runTask(FirebaseHelper().staticDatabaseReference().child(path).set(std::move(value)));
    }
    // Gives null when nothing is stored at the path.
    [[nodiscard]] static tk::Json valueAt(const QString& path)
    {
        return ts::runTask(FirebaseHelper().staticDatabaseReference().child(path).get()).value();
    }

    // Waits for a bubble of the message `text` to be made in the list.
    [[nodiscard]] bool showsMessage(const QString& text) const
    {
        // A bubble scrolled out of sight still counts as visible in Qt's sense, so this says that
        // the message was loaded and laid out, not that it is on screen. Scroll positions are
        // checked on their own.
        return ts::waitFor([&] {
            const QList<ChatBubbleSelector*> bubbles = window()->findChildren<ChatBubbleSelector*>();
            return std::any_of(bubbles.begin(), bubbles.end(), [&](const ChatBubbleSelector* bubble) {
                return bubble->isVisible() && bubble->chat().userComment == text;
            });
        });
    }

    // Looks once, without waiting, and gives null when there is no such widget. Wrap it in
    // ts::waitFor where the widget comes later.
    template<typename Screen>
    [[nodiscard]] Screen* shown() const
    {
        return window()->findChild<Screen*>();
    }
    // Null until the message list exists; nearNewest relies on that while a page is still loading.
    [[nodiscard]] QScrollBar* listBar() const
    {
        auto* view = window()->findChild<ChatMessageView*>();
        return view ? view->scrollBar() : nullptr;
    }
    // Waits for the list to be at most `distance` pixels from its newest end.
    [[nodiscard]] bool nearNewest(int distance = 0) const
    {
        // The newest message is at the bottom, so the distance is what is left between the bar's
        // value and its maximum.
        return ts::waitFor([&] { return listBar() && listBar()->maximum() - listBar()->value() <= distance; });
    }

    // 16 June 2026, 10:00 UTC.
    static constexpr qint64 kNow = 1'781'604'000'000;
};

TEST_F(ChatScreensTest, TheHelpChatListsTheNewestPageFollowsTheBottomAndPagesAtTheTop)
{
    // The 120 messages are 20 more than the first page holds, which leaves exactly one older page
    // for the end of the test.
    put(kHelpChat, chatMessages(kNow - 200 * 60'000, 120));
    start(new ChatScreen);
    ASSERT_TRUE(showsMessage(QStringLiteral("Message 120")));
    ASSERT_TRUE(nearNewest()) << "opens at the newest message";
    EXPECT_EQ(shown<ChatScreen>()->messages().messages().size(), 100);
    captureWindow(QStringLiteral("chat-help-chat"));

    // Near the newest end the list follows a new message; 500 pixels up in
    // the history it stays where the student reads.
    QScrollBar* bar = listBar();
    // At 150 pixels up the list still counts as near the newest end, so the next message pulls it
    // down.
    bar->setValue(bar->maximum() - 150);
    put(kHelpChat + QStringLiteral("/n1"), chatMessage(kNow + 1000, "Right at the bottom"));
    ASSERT_TRUE(showsMessage(QStringLiteral("Right at the bottom")));
    EXPECT_TRUE(nearNewest());
    // At 500 pixels up it no longer does, and the position must hold.
    bar->setValue(bar->maximum() - 500);
    const int reading = bar->value();
    put(kHelpChat + QStringLiteral("/n2"), chatMessage(kNow + 2000, "While reading"));
    // The 100 of the first page and the two live ones. The count is awaited, and the short idle
    // wait after it leaves time for an unwanted scroll to show itself.
    ASSERT_TRUE(ts::waitFor([&] { return shown<ChatScreen>()->messages().messages().size() == 102; }));
    (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(bar->value(), reading);

    // At the very top the older 20 come in, keeping the place on screen.
    bar->setValue(1);
    // One pixel below the top must not start a load; the step to 0 that follows does.
    EXPECT_FALSE(shown<ChatScreen>()->messages().isLoadingMore()) << "only at the very top";
    bar->setValue(0);
    // The 102 from before and the 20 older ones.
    ASSERT_TRUE(ts::waitFor([&] { return shown<ChatScreen>()->messages().messages().size() == 122; }));
    // Older rows are inserted above the ones on screen, so the bar's value must grow from 0 to
    // keep them in place; a value still at 0 would mean that the view had jumped to the oldest
    // row.
    ASSERT_TRUE(ts::waitFor([&] { return bar->value() > 0; })) << "the rows on screen stay where they were";
}

TEST_F(ChatScreensTest, AChatWithoutAConversationShowsTheWelcomeAndSyncsTheBroadcasts)
{
    // Only the broadcast exists; nothing is stored under the student's own chat.
    put(QStringLiteral("data/broadcast/b1"), chatMessage(kNow - 60'000, "Mock test on Sunday at 10 am."));
    start(new ChatScreen);
    ASSERT_TRUE(showsMessage(FlavorConfig::instance().customHelpChatMessage.value_or(QString())));
    captureWindow(QStringLiteral("chat-help-chat-welcome"));
    // The broadcast copied in comes through the live query.
    EXPECT_TRUE(showsMessage(QStringLiteral("Mock test on Sunday at 10 am.")));
    EXPECT_TRUE(window()->findChild<ChatInputField*>());
}

TEST_F(ChatScreensTest, TheGroupsTabListsTheRoomsAndMakesTheGeneralRoomOnce)
{
    // No room list for the student and no room: the General room is made,
    // dated today, and listed; a second visit finds it.
    start(new GroupChatRooms(chatCourse("7", false), false));
    ASSERT_TRUE(shows(QStringLiteral("General")));
    EXPECT_TRUE(shows(GroupChatRoomCard::createdText(kNow)));
    // The card may be on screen before the write has landed, so the node is awaited. Its name is
    // "room_" with the course id.
    ASSERT_TRUE(ts::waitFor([&] { return valueAt(kRooms + QStringLiteral("/7/room_7")).is_object(); }));
    const tk::Json made = valueAt(kRooms + QStringLiteral("/7/room_7"));
    EXPECT_EQ(made.value("room_name", ""), "General");
    // A day later (86,400,000 ms), a room made again would have another date, and the comparison
    // of the whole node below would fail.
    clock.setNow(QDateTime::fromMSecsSinceEpoch(kNow + 86'400'000));
    (void)m_navigator->push(tk::pageRoute(new GroupChatRooms(chatCourse("7", false), false)));
    // The first page stays in the window under the second, so one card on each makes two.
    ASSERT_TRUE(ts::waitFor([&] { return window()->findChildren<GroupChatRoomCard*>().size() == 2; }));
    EXPECT_EQ(valueAt(kRooms + QStringLiteral("/7/room_7")), made) << "made once";
}

TEST_F(ChatScreensTest, AnAssignedStudentSeesTheGeneralRoomThenTheirRoomsWithoutBlanks)
{
    // The student's list has one real room, two blank entries and "room_gone", which has no node.
    // Two cards are expected from it: General, which needs no entry in the list, and Batch A.
    put(kFolderRooms, {{"user", {{"9", {{"41", {"room_a", "", "  ", "room_gone"}}}}}},
                       {"9",
                        {{"room_9", {{"room_id", "room_9"}, {"room_name", "General"}, {"created_at", kNow}}},
                         {"room_a", {{"room_id", "room_a"}, {"room_name", "Batch A"}}}}}});
    start(new GroupChatRooms(chatCourse("9", true), true));
    ASSERT_TRUE(ts::waitFor([&] { return window()->findChildren<GroupChatRoomCard*>().size() == 2; }));
    EXPECT_TRUE(shows(QStringLiteral("Batch A")));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("General")));
    captureWindow(QStringLiteral("chat-group-chat-rooms"));
    // The room without a time has no date line.
    EXPECT_EQ(window()->findChildren<QLabel*>(QStringLiteral("roomCreated")).size(), 1);
    // The assigned room's push topic is kept under the course's slug; the
    // General room has none.
    const std::optional<QStringList> topics = LocalRepo().getSlugs(QStringLiteral("GROUP_CHAT_TOPICS_maths-2024"));
    ASSERT_TRUE(topics);
    // One topic only: "room_gone" is assigned but leaves no topic either.
    ASSERT_EQ(topics->size(), 1);
    // Only the end of the topic is compared; what stands before the slug is left open.
    EXPECT_TRUE(topics->constFirst().endsWith(QStringLiteral("-maths-2024-room_a")))
        << topics->constFirst().toStdString();

    // Without a General node the student sees only the assigned rooms, and
    // nothing is written.
    put(kFolderRooms + QStringLiteral("/9/room_9"), nullptr);
    (void)m_navigator->push(tk::pageRoute(new GroupChatRooms(chatCourse("9", true), true)));
    ASSERT_TRUE(ts::waitFor([&] { return m_navigator->routes().size() == 2 && shows(QStringLiteral("Batch A")); }));
    (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(100));
    // A student without any list gets the General room made for them, as in the test before; one
    // with assigned rooms does not.
    EXPECT_TRUE(valueAt(kFolderRooms + QStringLiteral("/9/room_9")).is_null());
}

TEST_F(ChatScreensTest, RoomsThatCannotBeReadShowTheReasonAndARetry)
{
    // Text where a list is expected makes the read fail.
    put(kRooms + QStringLiteral("/user/7/41"), "not a list");
    start(new GroupChatRooms(chatCourse("7", false), false));
    ASSERT_TRUE(ts::waitFor([&] { return window()->findChild<LoadFailedView*>() != nullptr; }));
    // The bad value is removed before the retry, which then finds no list and goes the way of a
    // student without rooms: General is made and shown.
    put(kRooms + QStringLiteral("/user/7/41"), nullptr);
    ASSERT_TRUE(ts::clickText(window(), LoadFailedView::kRetry));
    EXPECT_TRUE(shows(QStringLiteral("General")));
}

TEST_F(ChatScreensTest, ARoomCardOpensTheRoomWithItsPinnedMessageHistoryAndInput)
{
    put(kRooms + QStringLiteral("/7/room_7"),
        {{"room_id", "room_7"}, {"room_name", "General"}, {"created_at", kNow - 86'400'000}});
    // The 45 messages give two full pages of 20 and a rest of five, so an older page can be asked
    // for and arrive whole.
    put(QStringLiteral("data/CourseRoomChat/room_7"), chatMessages(kNow - 100 * 60'000, 45));
    // The time of a pinned message is given as text here, while the chat messages have numbers.
    put(QStringLiteral("data/CourseRoomChat/pinnedMessages/room_7/p1"),
        {{"postedAt", "1781600000000"}, {"userId", "-1"}, {"userName", "Admin"}, {"userComment", "Be kind."}});
    start(new GroupChatRooms(chatCourse("7", false), false));
    ASSERT_TRUE(shows(QStringLiteral("General")));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("General")));
    ASSERT_TRUE(ts::waitFor([&] { return shown<GroupChatScreen>(); }));
    ASSERT_TRUE(showsMessage(QStringLiteral("Message 45")));
    EXPECT_TRUE(shows(QStringLiteral("Be kind.")));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Admin ")));
    // The expected text comes from the card's own function, so the test does not depend on how a
    // time is written.
    EXPECT_TRUE(ts::showsText(window(), PinnedCommentCard::timeText(PinnedComment{.postedAt = "1781600000000"})));
    EXPECT_TRUE(window()->findChild<ChatInputField*>());
    // A room opens with 20 messages, where the help chat opens with 100.
    EXPECT_EQ(shown<GroupChatScreen>()->messages().messages().size(), 20);
    captureWindow(QStringLiteral("chat-group-chat-pinned"));

    // Within 400 pixels of the top an older page of 20 comes in.
    QScrollBar* bar = listBar();
    // The distance itself still counts as near the top; the smaller value is taken in case the
    // list is shorter than that.
    bar->setValue(std::min(bar->maximum(), GroupChatScreen::kLoadMoreDistance));
    ASSERT_TRUE(ts::waitFor([&] { return shown<GroupChatScreen>()->messages().messages().size() == 40; }));

    // A new message comes live; a student's pinned message names them in red.
    bar->setValue(bar->maximum());
    put(QStringLiteral("data/CourseRoomChat/room_7/live"), chatMessage(kNow + 1000, "Live in the room", "58"));
    EXPECT_TRUE(showsMessage(QStringLiteral("Live in the room")));
    // The second pin is later than the first (1781700000000 against 1781600000000) and must appear
    // in the room that is already open.
    put(QStringLiteral("data/CourseRoomChat/pinnedMessages/room_7/p2"),
        {{"postedAt", "1781700000000"}, {"userId", "58"}, {"userName", "priya nair"}, {"userComment", "Notes?"}});
    EXPECT_TRUE(shows(QStringLiteral("Notes?")));
    EXPECT_TRUE(shows(QStringLiteral("priya nair")));
}

TEST_F(ChatScreensTest, ARoomWhereOnlyTheInstituteWritesHasNoInput)
{
    // The room is handed to the screen directly and is not stored; only its messages are in the
    // database, under the path for folder courses.
    const GroupChatRoomModel room{.roomId = QStringLiteral("notices"),
                                  .roomName = QStringLiteral("Notices"),
                                  .onlyAdminCanMessage = true,
                                  .createdAt = kNow};
    put(QStringLiteral("folderCourseRoomChat/notices"), chatMessages(kNow - 10 * 60'000, 3));
    start(new GroupChatScreen({.showAppBar = true,
                               .isFolderCourse = true,
                               .roomId = QStringLiteral("notices"),
                               .room = room,
                               .title = room.roomName,
                               .course = chatCourse("9", true)}));
    ASSERT_TRUE(showsMessage(QStringLiteral("Message 3")));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Notices")));
    // Checked after the messages have appeared; before that, a missing input could just mean that
    // the page was not ready.
    EXPECT_FALSE(window()->findChild<ChatInputField*>());
    captureWindow(QStringLiteral("chat-group-chat-admin-only"));
}

// A room short enough to lie wholly near its oldest end: the glides to the
// newest message after a send ask for no older page; scrolling back does.
TEST_F(ChatScreensTest, AShortRoomAsksForOlderMessagesOnlyWhenScrolledBack)
{
    // Few messages keep the whole scroll range inside the distance that asks for an older page, so
    // every position counts as near the oldest end and only the kind of movement can tell the
    // cases apart.
    const GroupChatRoomModel room{.roomId = QStringLiteral("short"), .roomName = QStringLiteral("General")};
    put(QStringLiteral("folderCourseRoomChat/short"), chatMessages(kNow - 10 * 60'000, 5));
    start(new GroupChatScreen({.isFolderCourse = true,
                               .roomId = QStringLiteral("short"),
                               .room = room,
                               .title = room.roomName,
                               .course = chatCourse("9", true)}));
    ASSERT_TRUE(showsMessage(QStringLiteral("Message 5")));
    ASSERT_TRUE(nearNewest());
    QScrollBar* bar = listBar();
    // Two conditions for the case to mean anything: the list must scroll at all, and no position
    // in it may lie beyond the loading distance.
    ASSERT_GT(bar->maximum(), 0);
    ASSERT_LE(bar->maximum(), GroupChatScreen::kLoadMoreDistance) << "the room must be short for this case";
    int asked = 0;
    // Connected after the room has opened, so only later loads count, and each is counted at its
    // start, not again at its end.
    QObject::connect(&shown<GroupChatScreen>()->messages(), &ChatHistory::loadingMoreChanged,
                     [&asked](bool loading) { asked += loading ? 1 : 0; });

    auto* field = window()->findChild<QLineEdit*>();
    ASSERT_TRUE(field);
    field->setText(QStringLiteral("Sent from a short room"));
    // Emits the field's signal directly, which sends the text as the Enter key would.
    QMetaObject::invokeMethod(field, &QLineEdit::returnPressed);
    ASSERT_TRUE(showsMessage(QStringLiteral("Sent from a short room")));
    // Sending must bring the list back to the newest message; the idle wait of 700 ms after it
    // gives the glide time to ask for a page, if it were going to.
    ASSERT_TRUE(nearNewest());
    (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(700));
    EXPECT_EQ(asked, 0) << "a glide to the newest end is no scroll back";

    // A single pixel towards the older end is enough to count as scrolling back, and it must start
    // exactly one load.
    bar->setValue(bar->value() - 1);
    EXPECT_TRUE(ts::waitFor([&] { return asked == 1; }));
}

TEST_F(ChatScreensTest, ARoomOpenedByIdLoadsItsCourseOfEitherKind)
{
    // The student is assigned to a room in the classic course 7; the folder course 9 has only its
    // General room and no list.
    put(kRooms, {{"user", {{"7", {{"41", {"room_b"}}}}}},
                 {"7", {{"room_b", {{"room_id", "room_b"}, {"room_name", "Batch B"}}}}}});
    put(kFolderRooms, {{"9", {{"room_9", {{"room_id", "room_9"}, {"room_name", "General"}}}}}});
    put(QStringLiteral("data/CourseRoomChat/room_b"), chatMessages(kNow - 10 * 60'000, 2));
    // An answer with status 200 and an empty list: the request succeeds, but there is no course in
    // it.
    server.on("GET", "/api/get/course_by_id",
              FakeReply::json({{"status", 200}, {"message", "No course"}, {"msg", ""}, {"data", tk::Json::array()}}));
    start(new GroupChatByIdScreen(false, QStringLiteral("room_b"), QStringLiteral("7")));
    // A classic course id that gives no course still opens the room.
    ASSERT_TRUE(showsMessage(QStringLiteral("Message 2")));
    EXPECT_TRUE(window()->findChild<ChatInputField*>());

    // Folder courses are asked for at another address, so this reply does not disturb the one
    // above.
    server.on("GET", "/api/get/coursenew_by_idv2",
              FakeReply::json({{"status", 200}, {"message", "ok"}, {"data", {chatCourse("9", true).toJson()}}}));
    (void)m_navigator->push(
        tk::pageRoute(new GroupChatByIdScreen(true, QStringLiteral("room_9"), QStringLiteral("9"))));
    // The first room stays open below, so the second room makes two.
    ASSERT_TRUE(ts::waitFor([&] { return window()->findChildren<GroupChatScreen*>().size() == 2; }));
    // The request must carry the course id, not the room id.
    EXPECT_EQ(server.requests().constLast().queryValue(u"id"), QStringLiteral("9"));

    // A room the student has left shows the empty-state panel.
    (void)m_navigator->push(
        tk::pageRoute(new GroupChatByIdScreen(false, QStringLiteral("room_x"), QStringLiteral("7"))));
    // The panel must be visible, not merely present in the window.
    EXPECT_TRUE(ts::waitFor([&] {
        const auto* empty = window()->findChild<NoData*>();
        return empty && empty->isVisible();
    }));
}

TEST_F(ChatScreensTest, ARoomOpenedByIdWhoseCourseCannotBeLoadedOffersARetry)
{
    // The failure is both the HTTP status and the status in the body.
    server.on("GET", "/api/get/coursenew_by_idv2", FakeReply::json({{"status", 500}, {"message", "down"}}, 500));
    start(new GroupChatByIdScreen(true, QStringLiteral("room_9"), QStringLiteral("9")));
    ASSERT_TRUE(ts::waitFor([&] { return window()->findChild<LoadFailedView*>() != nullptr; }));
    // Takes the place of the failing reply for the same address, and must do so before the retry
    // is clicked.
    server.on("GET", "/api/get/coursenew_by_idv2",
              FakeReply::json({{"status", 200}, {"message", "ok"}, {"data", {chatCourse("9", true).toJson()}}}));
    ASSERT_TRUE(ts::clickText(window(), LoadFailedView::kRetry));
    // No room node is stored in this test; the room opens all the same once its course has loaded.
    EXPECT_TRUE(ts::waitFor([&] { return shown<GroupChatScreen>() != nullptr; }));
}

} // namespace
