// Pictures of the live chat panel on the test display: the side layout in
// both views, switched off and with a pinned message; the on-player layout
// closed and open; the input sheet.

#include "app/models/accounts/sign_in_data.h"
#include "app/screens/live_chats/comment_card.h"
#include "app/screens/live_chats/live_chats.h"
#include "app/screens/live_chats/live_chats_widget.h"
#include "app/storage/local_repo.h"
#include "app/ui/poll/poll.h"
#include "platform/firebase/database/database_reference.h"
#include "tests/app/live_chats/live_chat_samples.h"
#include "tests/app/models/accounts/account_samples.h"
#include "tests/app/screens/app_root_fixture.h"
#include "tests/support/run_task.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using live_chat::ChatView;
using live_chat_samples::adminMessage;
using live_chat_samples::message;
using live_chat_samples::panelOf;

// Setting a path replaces everything under it, so each call gives the node's full content.
void put(const QString& path, tk::Json value)
{
    ts::runTask(FirebaseHelper().staticDatabaseReference().child(path).set(std::move(value)));
}

// A dark box standing for the video.
QWidget* videoStandIn()
{
    auto* video = new QLabel(QStringLiteral("Live class video"));
    video->setAlignment(Qt::AlignCenter);
    video->setStyleSheet(QStringLiteral("background: #202124; color: #9AA0A6;"));
    return video;
}

// SetUp fills the database and the local store before any widget exists. A test then calls
// startSide or startOnPlayer once, which builds the page, sets m_chats and returns the inner panel
// to drive.
class LiveChatsScreenshotsTest : public fixture::AppRootTest {
protected:
    void SetUp() override
    {
        AppRootTest::SetUp();
        (void)LocalRepo().setUserData(SignInData::fromJson(samples::signInDataJson()));
        // All post times are offsets from the test clock, which fixes their order: the pinned note
        // an hour earlier, Asha 30 seconds earlier, then the second admin message, Priya and Rohan
        // at 60, 90 and 120 seconds later.
        const qint64 now = clock.now().toMSecsSinceEpoch();
        put(QStringLiteral("chat_switcher/class_7731"), true);
        // The "1" marks the first message as pinned; the second keeps the default "0".
        put(QStringLiteral("adminMessages/class_7731"),
            {{"-a1",
              adminMessage(now - 3'600'000, "Keep your notebooks ready. Notes at www.lindmar.example/notes", "1")},
             {"-a2", adminMessage(now + 60'000, "We start with the discriminant. Write to help@lindmar.example")}});
        // Rohan's text is repeated four times so that the pictures include a comment that wraps
        // over many lines.
        put(QStringLiteral("youtubedata/class_7731"),
            {{"-s1", message("58", "priya nair", now + 90'000, "Is b squared minus 4ac always positive?")},
             {"-s2", message("61", "rohan das", now + 120'000,
                             QStringLiteral("When the roots are equal the discriminant is zero, so the parabola only "
                                            "touches the axis. ")
                                 .repeated(4))}});
        (void)LocalRepo().saveLocalChatMessages(
            live_chat_samples::kChatKey,
            {LiveCommentModel::fromJson(message("41", "asha", now - 30'000, "Good evening, sir!"))});
    }

    // The panel beside the video.
    LiveChatsWidget* startSide()
    {
        auto* page = new QWidget;
        auto* row = new QHBoxLayout(page);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        // The stretch factor gives the video all the width that the panel's fixed 360 pixels
        // leave.
        row->addWidget(videoStandIn(), 1);
        m_chats = new LiveChats(panelOf(false));
        m_chats->setFixedWidth(360);
        m_chats->setAutoFillBackground(true);
        row->addWidget(m_chats);
        start(page);
        return m_chats->panel();
    }

    // The panel over the video.
    LiveChatsWidget* startOnPlayer()
    {
        auto* page = videoStandIn();
        m_chats = new LiveChats(panelOf(true));
        (new QVBoxLayout(page))->addWidget(m_chats);
        page->layout()->setContentsMargins(0, 0, 0, 0);
        start(page);
        return m_chats->panel();
    }

    // Null until one of the start functions runs; the page owns the widget through its layout.
    LiveChats* m_chats = nullptr;
};

TEST_F(LiveChatsScreenshotsTest, SideLayout)
{
    LiveChatsWidget* panel = startSide();
    // Written after the panel is up, so the panel has to follow the change. The value 1 opens the
    // group chat, while 2 means private mode.
    put(QStringLiteral("data/live_chat_switcher/class_7731"), 1);
    ASSERT_TRUE(ts::waitFor([&] { return !panel->isPrivateMode() && !panel->isChatDisabled(); }));
    // This message comes from the local store, not from the database nodes written in SetUp.
    ASSERT_TRUE(shows(QStringLiteral("Good evening, sir!")));
    ASSERT_TRUE(ts::waitFor([&] { return !window()->findChildren<CommentCard*>().isEmpty(); }));
    captureWindow(QStringLiteral("live_chats_side_self_chats"));

    panel->chooseView(ChatView::AllChats);
    // Priya's comment exists only in the database, so its text proves that the other view has
    // loaded before the picture is taken.
    ASSERT_TRUE(ts::waitFor(
        [&] { return ts::showsText(window(), QStringLiteral("Is b squared minus 4ac always positive?")); }));
    captureWindow(QStringLiteral("live_chats_side_all_chats"));

    // This switch is separate from the one that chooses private mode: false turns the chat off
    // whatever the mode is.
    put(QStringLiteral("chat_switcher/class_7731"), false);
    ASSERT_TRUE(shows(QStringLiteral("Chat is disabled")));
    captureWindow(QStringLiteral("live_chats_side_disabled"));
}

TEST_F(LiveChatsScreenshotsTest, SideLayoutWithAQuickPoll)
{
    // The answer is an index, so {0} stands for "None". The poll is in place before the panel is
    // built and has to show without a later change.
    put(QStringLiteral("data/live_quick_polls/class_7731"),
        {{"active_poll",
          {{"question", "How many real roots has x squared + 1 = 0?"},
           {"options", {"None", "One", "Two"}},
           {"totalOptions", 3},
           {"answer", {0}}}},
         {"active_poll_answer", {{"option_0", 12}, {"option_1", 3}, {"option_2", 5}}},
         {"start_polling", 1},
         {"positive_marks", 4},
         {"negative_marks", 1},
         {"enable_leaderboard", true}});
    LiveChatsWidget* panel = startSide();
    put(QStringLiteral("data/live_chat_switcher/class_7731"), 1);
    ASSERT_TRUE(ts::waitFor([&] { return !panel->isPrivateMode() && !panel->isChatDisabled(); }));
    ASSERT_TRUE(shows(QStringLiteral("Good evening, sir!")));
    // The poll loads apart from the chat, so the message shown above doesn't tell that the poll is
    // ready.
    ASSERT_TRUE(ts::waitFor([&] { return m_chats->findChild<Poll*>()->shownPoll().has_value(); }));
    (void)ts::waitFor([] { return false; }, 200ms);
    // The condition of the wait above can't come true, so it simply lets 200 ms pass before the
    // picture.
    captureWindow(QStringLiteral("live_chats_side_poll"));
}

TEST_F(LiveChatsScreenshotsTest, SideLayoutInPrivateMode)
{
    LiveChatsWidget* panel = startSide();
    put(QStringLiteral("data/live_chat_switcher/class_7731"), 2);
    // Private mode must not be taken for a disabled chat, so both flags are checked together.
    ASSERT_TRUE(ts::waitFor([&] { return panel->isPrivateMode() && !panel->isChatDisabled(); }));
    ASSERT_TRUE(shows(QStringLiteral("Good evening, sir!")));
    captureWindow(QStringLiteral("live_chats_side_private"));
}

TEST_F(LiveChatsScreenshotsTest, OnPlayerLayoutAndInputSheet)
{
    LiveChatsWidget* panel = startOnPlayer();
    put(QStringLiteral("data/live_chat_switcher/class_7731"), 1);
    ASSERT_TRUE(ts::waitFor([&] { return !panel->isPrivateMode() && !panel->isChatDisabled(); }));
    // Taken before setOpen, as the on-player panel starts closed.
    captureWindow(QStringLiteral("live_chats_on_player_closed"));

    // Opened first, since the comments waited for below have to be on screen.
    panel->setOpen(true);
    panel->chooseView(ChatView::AllChats);
    ASSERT_TRUE(ts::waitFor(
        [&] { return ts::showsText(window(), QStringLiteral("Is b squared minus 4ac always positive?")); }));
    captureWindow(QStringLiteral("live_chats_on_player_open"));

    panel->showInputField();
    // The test clock stands still unless moved, so the 100 ms are passed by hand before the sheet
    // is looked up.
    clock.advance(100ms);
    auto* sheet = window()->findChild<QWidget*>(QStringLiteral("liveChatSheetInput"));
    ASSERT_TRUE(sheet);
    // Typed as key events into the sheet's own editor, so the picture shows the field as it looks
    // after real input.
    QTest::keyClicks(sheet->findChild<QPlainTextEdit*>(), QStringLiteral("Why is b squared minus 4ac 49 here?"));
    (void)ts::waitFor([] { return false; }, 300ms);
    captureWindow(QStringLiteral("live_chats_input_sheet"));
}

} // namespace
