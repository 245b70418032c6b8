// The two live players that play a web page, laid out offscreen without a
// page (their addresses are no web addresses, so no web view is made): the
// full-screen and landscape rules per screen class and orientation, what
// each layout shows, the full-screen button's five seconds on the fake
// clock, the tablet's messages, the tear-down and the viewer entry.

#include "app/screens/players/live_players/live_web_player_parts.h"
#include "app/screens/players/live_players/new_live_player.h"
#include "app/screens/players/live_players/zel_live_player.h"
#include "app/ui/common_app_bar.h"
#include "platform/player/system_ui.h"
#include "tests/app/video/video_parts_fixture.h"
#include "tests/support/fake_clock.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using ScreenClass = ZelRecordedPlayer::ScreenClass;
using player::DeviceOrientation;
using tk::Orientation;

constexpr QSize kPhone(420, 760);
constexpr QSize kPhoneTurned(760, 420);
constexpr QSize kTablet(800, 1100);
constexpr QSize kTabletTurned(1100, 800);
constexpr QSize kDesktop(1600, 1000);
constexpr QSize kLaptop(1280, 860);

const QString kRotateToExit = QStringLiteral("Kindly rotate your device to portrait mode to exit fullscreen");
const QString kRotateToEnter = QStringLiteral("Kindly rotate your device to landscape mode to enable fullscreen");

class LiveWebPlayerLayoutsTest : public VideoPartsTest {
protected:
    static LiveVideoPlayerModel live(const char* liveId = "class_9511")
    {
        return {.id = QStringLiteral("9511"),
                .url = QStringLiteral("rtmp://stream/timeshift/1"),
                .title = QStringLiteral("Hosted doubt class"),
                .recordingSchedule = QString::fromLatin1(liveId),
                .hostedPlayerUrl = QStringLiteral("player.local/live?token="),
                .hostedPlayerToken = QStringLiteral("t-1")};
    }

    template<typename Player>
    Player* open(QSize window, LiveVideoPlayerModel model = live())
    {
        this->window()->resize(window);
        auto* player = new Player(std::move(model));
        (void)navigator().push(tk::pageRoute(player));
        settle();
        return player;
    }

    void turn(QSize size)
    {
        window()->resize(size);
        settle();
    }

    template<typename W = QWidget>
    static W* part(const QWidget* player, const char* name)
    {
        return player->findChild<W*>(QString::fromLatin1(name));
    }
    static bool shown(const QWidget* player, const char* name)
    {
        const QWidget* widget = part(player, name);
        return widget && widget->isVisibleTo(player);
    }
    static bool appBarShown(const QWidget* player)
    {
        const auto* bar = player->findChild<CommonAppBar*>();
        return bar && bar->isVisibleTo(player);
    }
    // The chat drawn over the player, which lives in the player's frame.
    static bool chatOverPlayer(const QWidget* player, const char* frame)
    {
        const QWidget* box = part(player, frame);
        return box && box->findChild<QWidget*>(QStringLiteral("LiveChats"));
    }
    [[nodiscard]] bool viewerListed(const char* liveId) const
    {
        return valueAt(QStringLiteral("LiveViewData/%1/41").arg(QString::fromLatin1(liveId))) == true;
    }

    ts::FakeClock clock;
};

TEST_F(LiveWebPlayerLayoutsTest, TheFullScreenFlagAndThePlayersShapeFollowTheScreenClassAndOrientation)
{
    struct Case {
        ScreenClass screenClass;
        Orientation orientation;
        bool fullScreenBefore;
        bool fullScreenAfter;
        bool hostedLandscapeMode;
    };
    const Case cases[] = {
        {ScreenClass::phone, Orientation::Landscape, false, true, true},
        {ScreenClass::phone, Orientation::Portrait, true, true, true},
        {ScreenClass::phone, Orientation::Portrait, false, false, false},
        {ScreenClass::tablet, Orientation::Landscape, false, true, true},
        {ScreenClass::tablet, Orientation::Portrait, true, false, false},
        {ScreenClass::desktop, Orientation::Landscape, false, true, true},
        {ScreenClass::desktop, Orientation::Portrait, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.screenClass) << ' ' << int(c.orientation) << ' '
                                        << c.fullScreenBefore);
        const bool after = live_web_player::fullScreenAfterLayout(c.screenClass, c.orientation, c.fullScreenBefore);
        EXPECT_EQ(after, c.fullScreenAfter);
        EXPECT_EQ(ZelLivePlayer::isLandscapeMode(c.screenClass, c.orientation, after), c.hostedLandscapeMode);
    }
    // A tablet held in landscape is in landscape mode without the flag.
    EXPECT_TRUE(ZelLivePlayer::isLandscapeMode(ScreenClass::tablet, Orientation::Landscape, false));
    EXPECT_FALSE(ZelLivePlayer::isLandscapeMode(ScreenClass::phone, Orientation::Landscape, false));

    EXPECT_EQ(ZelLivePlayer::playerAspectRatio(ScreenClass::phone, true), 2.0);
    EXPECT_EQ(ZelLivePlayer::playerAspectRatio(ScreenClass::desktop, true), 2.0);
    EXPECT_EQ(ZelLivePlayer::playerAspectRatio(ScreenClass::tablet, true), 16.0 / 9.0);
    EXPECT_EQ(ZelLivePlayer::playerAspectRatio(ScreenClass::phone, false), 16.0 / 9.0);
    EXPECT_EQ(NewLivePlayer::playerAspectRatio(ScreenClass::phone, true), 2.0);
    EXPECT_EQ(NewLivePlayer::playerAspectRatio(ScreenClass::desktop, true), 16.0 / 9.0);
    EXPECT_EQ(NewLivePlayer::playerAspectRatio(ScreenClass::tablet, true), 16.0 / 9.0);
}

TEST_F(LiveWebPlayerLayoutsTest, TheHostedPlayerShowsTheChatBelowOrThePollAndChatOverThePlayer)
{
    struct Case {
        const char* name;
        QSize window;
        bool fullScreen;
        bool landscapeMode;
        bool appBar;
    };
    const Case cases[] = {
        {"phone", kPhone, false, false, true},        {"phone turned", kPhoneTurned, true, true, true},
        {"tablet", kTablet, false, false, true},      {"tablet turned", kTabletTurned, true, true, true},
        {"wide desktop", kDesktop, true, true, true}, {"laptop", kLaptop, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* player = open<ZelLivePlayer>(c.window);
        EXPECT_EQ(player->isFullScreen(), c.fullScreen);
        EXPECT_EQ(player->inLandscapeMode(), c.landscapeMode);
        EXPECT_EQ(appBarShown(player), c.appBar);
        EXPECT_EQ(shown(player, "zelLiveChatPanel"), !c.landscapeMode);
        EXPECT_EQ(shown(player, "zelLivePollOverlay"), c.landscapeMode);
        EXPECT_EQ(chatOverPlayer(player, "zelLiveFrame"), c.landscapeMode);
        EXPECT_TRUE(ts::showsText(player, QStringLiteral("Hosted doubt class")) || c.landscapeMode);
        navigator().pop();
        settle();
    }

    // An empty live id: neither chat.
    auto* player = open<ZelLivePlayer>(kPhone, live(""));
    EXPECT_FALSE(player->findChild<QWidget*>(QStringLiteral("LiveChats")));
    turn(kPhoneTurned);
    EXPECT_TRUE(shown(player, "zelLivePollOverlay"));
    EXPECT_FALSE(player->findChild<QWidget*>(QStringLiteral("LiveChats")));
}

TEST_F(LiveWebPlayerLayoutsTest, ATapShowsTheFullScreenButtonForFiveSecondsAndItEntersAndLeavesOnAPhone)
{
    auto* player = open<ZelLivePlayer>(kPhone);
    ASSERT_TRUE(shown(player, "zelLiveTapLayer"));
    EXPECT_FALSE(shown(player, "zelLiveFullScreenButton"));
    part<QPushButton>(player, "zelLiveTapLayer")->click();
    EXPECT_TRUE(player->controlsShown());
    EXPECT_TRUE(shown(player, "zelLiveFullScreenButton"));
    EXPECT_FALSE(shown(player, "zelLiveTapLayer")) << "further taps go to the page";
    clock.advance(4900ms);
    EXPECT_TRUE(player->controlsShown());
    clock.advance(100ms);
    EXPECT_FALSE(player->controlsShown());
    EXPECT_FALSE(shown(player, "zelLiveFullScreenButton"));

    // The window itself goes full screen, which may measure as a tablet's;
    // the button still takes it back.
    player->handleVideoControlsVisibility();
    part<QToolButton>(player, "zelLiveFullScreenButton")->click();
    settle();
    EXPECT_TRUE(window()->isFullScreen());
    EXPECT_TRUE(player->isFullScreen());
    EXPECT_EQ(player::SystemUi::preferredOrientations(),
              (QList<DeviceOrientation>{DeviceOrientation::landscapeLeft, DeviceOrientation::landscapeRight}));
    EXPECT_TRUE(player::SystemUi::enabledOverlays().isEmpty());
    EXPECT_FALSE(shown(player, "zelLiveChatPanel"));
    EXPECT_TRUE(shown(player, "zelLivePollOverlay"));
    player->toggleFullScreen();
    settle();
    EXPECT_FALSE(window()->isFullScreen());
    EXPECT_FALSE(player->isFullScreen());
    EXPECT_EQ(player::SystemUi::preferredOrientations(),
              (QList<DeviceOrientation>{DeviceOrientation::portraitDown, DeviceOrientation::portraitUp}));
    EXPECT_TRUE(shown(player, "zelLiveChatPanel"));

    // Left by the button in a turned window, it stays out until the next turn.
    turn(kPhoneTurned);
    ASSERT_TRUE(player->isFullScreen());
    player->toggleFullScreen();
    turn(QSize(800, 420));
    EXPECT_FALSE(player->isFullScreen());
    EXPECT_TRUE(shown(player, "zelLiveChatPanel"));

    // In landscape mode the chat lies over the whole player; a tap beside its
    // toggle still shows the button.
    turn(kPhone);
    turn(kPhoneTurned);
    ASSERT_TRUE(chatOverPlayer(player, "zelLiveFrame"));
    part(player, "zelLiveLoadingCover")->hide(); // as the page's load does
    clock.advance(5s);
    ASSERT_FALSE(player->controlsShown());
    QWidget* frame = part(player, "zelLiveFrame");
    const QPoint middle = frame->mapTo(window(), frame->rect().center());
    QWidget* under = window()->childAt(middle);
    ASSERT_TRUE(under);
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(window(), middle));
    EXPECT_TRUE(player->controlsShown());
}

// A wide window is no turned phone: the hosted class keeps its back arrow,
// Escape leaves it, and the chat over the player leaves the player's own
// button and page their presses.
TEST_F(LiveWebPlayerLayoutsTest, AWideWindowLeavesTheHostedClassByItsBackArrowOrEscape)
{
    showPage({new QLabel(QStringLiteral("The course's live classes"))});
    auto* player = open<ZelLivePlayer>(kLaptop);
    ASSERT_TRUE(player->inLandscapeMode());
    ASSERT_TRUE(appBarShown(player));
    QToolButton* back = nullptr;
    for (auto* button : player->findChildren<QToolButton*>())
        if (button->toolTip() == u"Back" && button->isVisibleTo(player))
            back = button;
    ASSERT_TRUE(back);
    back->click();
    settle();
    EXPECT_FALSE(window()->findChild<ZelLivePlayer*>()) << "the back arrow did not leave";

    player = open<ZelLivePlayer>(kLaptop);
    QTest::keyClick(window(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(window()->findChild<ZelLivePlayer*>()) << "Escape did not leave";

    player = open<ZelLivePlayer>(kLaptop);
    ASSERT_TRUE(chatOverPlayer(player, "zelLiveFrame"));
    part(player, "zelLiveLoadingCover")->hide(); // as the page's load does
    player->handleVideoControlsVisibility();
    auto* button = part<QToolButton>(player, "zelLiveFullScreenButton");
    const QPoint centre = button->mapTo(window(), button->rect().center());
    EXPECT_EQ(window()->childAt(centre), button) << "the chat over the player takes the button's presses";
}

TEST_F(LiveWebPlayerLayoutsTest, OnATabletTheButtonOnlyAsksToTurnTheDevice)
{
    auto* player = open<ZelLivePlayer>(kTablet);
    player->toggleFullScreen();
    EXPECT_TRUE(shows(kRotateToEnter));
    EXPECT_FALSE(player->isFullScreen());
    // The message's time on screen runs on the fake clock.
    clock.advance(10s);

    turn(kTabletTurned);
    ASSERT_TRUE(player->inLandscapeMode());
    player->toggleFullScreen();
    EXPECT_TRUE(shows(kRotateToExit));
    EXPECT_TRUE(player->inLandscapeMode());
    turn(kTablet);
    EXPECT_FALSE(player->isFullScreen()) << "portrait clears it on a tablet";
    EXPECT_TRUE(shown(player, "zelLiveChatPanel"));
}

TEST_F(LiveWebPlayerLayoutsTest, TheTimeshiftPlayerStaysInFullScreenOnAPhoneAndLeavesItOnATablet)
{
    auto* player = open<NewLivePlayer>(kPhone);
    EXPECT_FALSE(player->isFullScreen());
    EXPECT_TRUE(shown(player, "newLiveChatPanel"));
    EXPECT_TRUE(appBarShown(player));
    turn(kPhoneTurned);
    EXPECT_TRUE(player->isFullScreen());
    EXPECT_FALSE(shown(player, "newLiveChatPanel"));
    EXPECT_TRUE(chatOverPlayer(player, "newLiveFrame"));
    EXPECT_TRUE(appBarShown(player)) << "the app bar shows in every layout";
    turn(kPhone);
    EXPECT_TRUE(player->isFullScreen()) << "a phone stays in full screen until the screen closes";
    EXPECT_FALSE(shown(player, "newLiveChatPanel"));
    navigator().pop();
    settle();
    EXPECT_EQ(player::SystemUi::preferredOrientations(),
              (QList<DeviceOrientation>{DeviceOrientation::portraitDown, DeviceOrientation::portraitUp}));

    player = open<NewLivePlayer>(kTabletTurned);
    EXPECT_TRUE(player->isFullScreen());
    turn(kTablet);
    EXPECT_FALSE(player->isFullScreen());
    EXPECT_TRUE(shown(player, "newLiveChatPanel"));
    EXPECT_FALSE(chatOverPlayer(player, "newLiveFrame"));

    // An empty live id: neither chat, in either layout.
    navigator().pop();
    player = open<NewLivePlayer>(kPhone, live(""));
    EXPECT_FALSE(player->findChild<QWidget*>(QStringLiteral("LiveChats")));
    turn(kPhoneTurned);
    EXPECT_FALSE(player->findChild<QWidget*>(QStringLiteral("LiveChats")));
}

// An address that is no web address loads nothing; the cover stays, the
// chat works and back closes the screen, which asks a tablet nothing then.
TEST_F(LiveWebPlayerLayoutsTest, WithoutAWebAddressTheCoverStaysAndTheScreenClosesWithoutAMessage)
{
    (void)navigator().push(tk::pageRoute(new QWidget));
    auto* hosted = open<ZelLivePlayer>(kTabletTurned);
    EXPECT_EQ(hosted->webView(), nullptr);
    EXPECT_TRUE(hosted->isLoading());
    EXPECT_TRUE(shown(hosted, "zelLiveLoadingCover"));
    EXPECT_TRUE(viewerListed("class_9511"));
    QTest::keyClick(hosted, Qt::Key_Escape);
    settle();
    EXPECT_NE(navigator().currentRoute()->content(), hosted);
    EXPECT_FALSE(ts::showsText(window(), kRotateToExit)) << "no message for a screen that has gone";
    EXPECT_TRUE(valueAt(QStringLiteral("LiveViewData/class_9511/41")).is_null());

    auto* timeshift = open<NewLivePlayer>(kPhone);
    EXPECT_EQ(timeshift->webView(), nullptr);
    EXPECT_TRUE(shown(timeshift, "newLiveLoadingCover"));
    EXPECT_TRUE(viewerListed("class_9511"));
    navigator().pop();
    settle();
    EXPECT_TRUE(valueAt(QStringLiteral("LiveViewData/class_9511/41")).is_null());

    // No live id: no viewer entry is written.
    (void)open<NewLivePlayer>(kPhone, live(""));
    EXPECT_TRUE(valueAt(QStringLiteral("LiveViewData")).is_null());
}

} // namespace
