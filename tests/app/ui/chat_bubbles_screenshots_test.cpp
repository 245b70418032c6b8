// The chats' bubbles on the test display: every kind on both sides under
// their day headers, and the community poll collapsed, expanded and voted
// (LINDMAR_SCREENSHOT_DIR keeps the pictures).

#include "app/firebase/firebase_helper.h"
#include "app/helpers/chat_times.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/storage/local_repo.h"
#include "app/ui/chat_bubbles/chat_bubble_selector.h"
#include "app/ui/chat_date_separator.h"
#include "app/ui/community_poll/active_community_poll.h"
#include "app/ui/community_poll/community_poll.h"
#include "app/ui/grouped_list.h"
#include "platform/firebase/database/database_reference.h"
#include "platform/player/video_controller_factory.h"
#include "tests/app/players/fake_video_controller.h"
#include "tests/app/screens/app_root_fixture.h"
#include "tests/support/gradient_picture.h"
#include "tests/support/run_task.h"

#include <QScrollBar>

namespace {

QByteArray picture()
{
    return ts::gradientPng({400, 300}, QColor(0x33, 0x6D, 0x93), QColor(0x56, 0xB9, 0xF9));
}

// Adds to the app root fixture two picture addresses, fake video controllers and a signed-in user
// 41. That id ties the parts together: showChat() passes it as the current user and the poll test
// stores a vote under it.
class ChatBubblesScreenshots : public fixture::AppRootTest {
protected:
    void SetUp() override
    {
        AppRootTest::SetUp();
        // Must be in place before a chat is shown, so that video bubbles get the fake controller.
        player::setVideoControllerFactory(
            [](const player::VideoSource& source) { return std::make_unique<ts::FakeVideoController>(source); });
        server.on("GET", "/picture.png", ts::FakeReply::text(picture()).withHeader("Content-Type", "image/png"));
        // Makes an image fail for certain, so the bubble has to show its message for unavailable
        // pictures.
        server.on("GET", "/missing.png", ts::FakeReply::empty(404));
        SignInData user;
        user.userid = QStringLiteral("41");
        user.name = QStringLiteral("Asha");
        (void)LocalRepo().setUserData(user);
    }
    void TearDown() override
    {
        AppRootTest::TearDown();
        // The factory is not part of the fixture and would stay set for later tests.
        player::setVideoControllerFactory({});
    }

    // Stores poll data in the database; must run before showChat(), so that the poll bubbles find
    // it there.
    static void put(const QString& path, tk::Json value)
    {
        ts::runTask(FirebaseHelper().staticDatabaseReference().child(path).set(std::move(value)));
    }

    [[nodiscard]] QString pictureUrl(const char* name) const
    {
        return server.url(QString::fromLatin1(name)).toString();
    }

    // `messages` in the chat's list, day headers and all, as the only page.
    GroupedList* showChat(const QList<ChatData>& messages)
    {
        // The list's builder looks messages up by index and may run after this method has
        // returned, so they are kept in the fixture.
        m_messages = messages;
        // One key per message in the same order, so that the list's item numbers are also
        // positions in m_messages.
        QStringList keys;
        for (const ChatData& message : m_messages)
            keys.append(ChatTimes::dayKey(message.postedAt));
        auto* list = new GroupedList(
            keys, ChatTimes::dayOrder,
            [this](qsizetype item) {
                // In a group chat with a known user, messages by 41 go to the user's side and
                // those by anyone else to the admin side.
                return new ChatBubbleSelector(
                    {.chat = m_messages.at(item), .isGroupChat = true, .currentUserId = QStringLiteral("41")});
            },
            chatDateSeparator);
        list->setBackground(QColor(0xFFF5F5F5));
        start(list);
        return list;
    }

    QList<ChatData> m_messages;
};

ChatData message(const char* userId, qint64 postedAt)
{
    ChatData chat;
    chat.userId = QString::fromUtf8(userId);
    // The name depends only on the id, so user 41 is called Ravi Kumar here too; own bubbles have
    // no header to show it in.
    chat.userName = chat.userId == u"-1" ? QStringLiteral("Admin") : QStringLiteral("Ravi Kumar");
    chat.postedAt = postedAt;
    return chat;
}

TEST_F(ChatBubblesScreenshots, EveryBubbleOnBothSidesUnderItsDay)
{
    // Days are counted back from the fixture's clock, and the rows run from the oldest to the
    // newest: 3, 1 and 0 days ago give three day headers.
    const QDateTime now = clock.now();
    const auto at = [&](int daysAgo, int hour, int minute) {
        return QDateTime(now.date().addDays(-daysAgo), QTime(hour, minute)).toMSecsSinceEpoch();
    };
    const QString board = pictureUrl("picture.png");
    const QString missing = pictureUrl("missing.png");
    // A null pointer or an empty image leaves that field of the message unset, and which fields
    // are set decides the kind of bubble.
    const struct {
        const char* userId;
        int daysAgo;
        int hour;
        int minute;
        const char* type;
        const char* url;
        QString image;
        const char* comment;
    } rows[] = {
        {"-1",
         3,
         9,
         15,
         nullptr,
         nullptr,
         {},
         "Welcome to the course group!<br>Notes: www.lindmar.example/notes<br><br>"
         "Call 98765 43210 or chat https://wa.me/919876543210"},
        {"7", 3, 9, 20, nullptr, nullptr, {}, "Thank you, sir. Mail me at ravi@example.com"},
        {"41", 3, 9, 22, nullptr, nullptr, {}, "Is the test on Friday?<br>Or Saturday?"},
        {"-1", 1, 18, 5, nullptr, nullptr, board, "Today's board"},
        {"41", 1, 18, 10, nullptr, nullptr, missing, nullptr},
        {"-1", 1, 23, 59, "video", "/media/demo.mp4", {}, "Recap of the chapter"},
        {"41", 0, 8, 0, "video", "/media/demo.mp4", {}, nullptr},
        {"-1", 0, 8, 30, "pdf", "/media/demo.pdf", {}, "Chapter notes"},
        {"41", 0, 8, 35, "PDF", "/media/demo.pdf", {}, nullptr},
        {"-1", 0, 9, 0, "audio", "/media/voice-note.m4a", {}, nullptr},
        {"41", 0, 9, 5, "audio", "/media/voice-note.m4a", {}, nullptr},
        {"-1", 0, 10, 0, "live_video", nullptr, {}, "Live now: Quadratic Equations"},
        {"-1", 0, 10, 5, "live_video", nullptr, board, "With its thumbnail"},
    };
    QList<ChatData> messages;
    for (const auto& row : rows) {
        ChatData chat = message(row.userId, at(row.daysAgo, row.hour, row.minute));
        if (row.type)
            chat.type = QString::fromLatin1(row.type);
        if (row.url)
            chat.url = QString::fromLatin1(row.url);
        if (!row.image.isEmpty())
            chat.image = row.image;
        if (row.comment)
            chat.userComment = QString::fromUtf8(row.comment);
        if (chat.type == u"live_video") {
            chat.videoId = QStringLiteral("8101");
            chat.courseId = QStringLiteral("101");
        }
        messages.append(chat);
    }

    GroupedList* list = showChat(messages);
    ASSERT_TRUE(shows(QStringLiteral("Admin ")));
    // Every row made, then the list in four views from its top to its end,
    // each once its pictures have come (or failed).
    list->scrollToEnd();
    QScrollBar* bar = list->verticalScrollBar();
    // Read after scrollToEnd(), since the range covers the whole list only once its rows are made.
    const int end = bar->maximum();
    bool unavailableShown = false;
    for (int view = 0; view < 4; ++view) {
        // Multiplying first keeps the last step exact: an end of 1000 gives 0, 333, 666 and 1000.
        bar->setValue(end * view / 3);
        (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(400));
        // The failed picture need not be on screen in every view, so one sighting is enough.
        unavailableShown = unavailableShown || ts::showsText(window(), QStringLiteral("Image not available "));
        captureWindow(QStringLiteral("chat_bubbles_%1").arg(view + 1));
    }
    EXPECT_TRUE(unavailableShown);
}

TEST_F(ChatBubblesScreenshots, ThePollCollapsedExpandedAndVoted)
{
    // Both polls get the same question and counts; only p2 gets a vote by the user below.
    for (const char* id : {"p1", "p2"}) {
        const QString poll = QStringLiteral("data/polls_course_room/%1/poll").arg(QString::fromLatin1(id));
        // The answer is an index from 0: 1 stands for 7, the only prime of the three.
        put(poll + QStringLiteral("/activePoll/activePollData"),
            {{"question", "Which is a prime?"}, {"options", {"4", "7", "9"}}, {"totalOptions", 3}, {"answer", {1}}});
        put(poll + QStringLiteral("/activePollAnswer"), {{"option0", 2}, {"option1", 6}, {"option2", 1}});
    }
    put(QStringLiteral("data/polls_course_room/p2/poll/userAnswers/user_41/selectedOptionAnswers"),
        tk::Json::array({1}));
    const qint64 now = clock.now().toMSecsSinceEpoch();
    QList<ChatData> messages;
    // p1 comes twice, collapsed with status 1 and expanded with status 0.
    for (const auto& [id, status, question] : {std::tuple{"p1", "1", "<p>Collapsed: which is a <b>prime</b>?</p>"},
                                               std::tuple{"p1", "0", "<p>Expanded: which is a <b>prime</b>?</p>"},
                                               std::tuple{"p2", "0", "<p>Voted: which is a <b>prime</b>?</p>"}}) {
        // Adding 0, 1 and 2 ms gives each poll its own time, in the order of the list.
        ChatData poll = message("-1", now + messages.size());
        poll.type = QStringLiteral("poll");
        poll.pollId = QString::fromLatin1(id);
        poll.pollStatus = QString::fromLatin1(status);
        poll.question = QString::fromLatin1(question);
        messages.append(poll);
    }
    showChat(messages);
    // The collapsed poll has no options widget, so two are expected. The count matters because
    // all_of is true for an empty list, and alone would let the picture be taken too early.
    ASSERT_TRUE(ts::waitFor([&] {
        const QList<ActiveCommunityPoll*> options = window()->findChildren<ActiveCommunityPoll*>();
        return options.size() == 2 && std::ranges::all_of(options, [](const ActiveCommunityPoll* shown) {
                   return shown->showing() == ActiveCommunityPoll::Showing::options;
               });
    }));
    captureWindow(QStringLiteral("chat_community_polls"));
}

} // namespace
