// The player controls, the seek overlay and their shared controller on a fake
// video controller, timed by a fake clock.

#include "app/blocs/on_player_controls/on_player_controls_bloc.h"
#include "app/screens/players/on_player_seek_controls.h"
#include "app/ui/custom_cupertino_controls.h"
#include "app/ui/playback_speed_dialog.h"
#include "platform/player/video_player_host.h"
#include "tests/app/players/fake_video_controller.h"
#include "tests/support/fake_clock.h"
#include "tests/support/wait.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/time/animation.h"

#include <QHoverEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace std::chrono_literals;
using player::VideoPlayerValue;

// A window with the jump controller and a navigator, holding a player host
// whose custom controls are the app's, with the seek overlay over them.
class PlayerControlsTest : public ::testing::Test {
protected:
    void SetUp() override { tk::setAnimationsEnabled(false); }
    void TearDown() override
    {
        window.reset();
        tk::setAnimationsEnabled(true);
    }

    void start(player::VideoPlayerHostSettings settings = {}, VideoPlayerValue value = playingAt(20, 100))
    {
        video.report(value);
        window = std::make_unique<QWidget>();
        window->resize(800, 450);
        auto* scope = new tk::ProviderScope;
        scope->provide<OnPlayerControlsBloc>([] { return std::make_unique<OnPlayerControlsBloc>(); });
        navigator = new tk::Navigator(scope);
        scope->setChild(navigator);
        (new QVBoxLayout(window.get()))->setContentsMargins(0, 0, 0, 0);
        window->layout()->addWidget(scope);
        auto* page = new QWidget;
        settings.customControls = [this](player::VideoPlayerHost& host, QWidget* parent) -> QWidget* {
            auto* stack = new QWidget(parent);
            controls = new CustomCupertinoControls(host, {}, stack);
            overlay = new OnPlayerSeekControls(host.controller(), stack);
            auto* layers = new QGridLayout(stack);
            layers->setContentsMargins(0, 0, 0, 0);
            layers->addWidget(controls, 0, 0);
            layers->addWidget(overlay, 0, 0);
            return stack;
        };
        host = new player::VideoPlayerHost(video, std::move(settings), page);
        (new QVBoxLayout(page))->addWidget(host);
        if (withPageBelow)
            (void)navigator->push(tk::pageRoute(new QLabel(QStringLiteral("Below"))));
        (void)navigator->push(tk::pageRoute(page));
        window->show();
        clock.advance(0ms);
    }

    static VideoPlayerValue playingAt(double position, double duration = 100)
    {
        VideoPlayerValue value;
        value.isInitialized = true;
        value.isPlaying = true;
        value.position = position;
        value.duration = duration;
        return value;
    }

    void tapAt(QPoint point)
    {
        QTest::mouseClick(controls, Qt::LeftButton, {}, point);
        clock.advance(350ms);
    }
    void doubleTapAt(QPoint point)
    {
        QTest::mouseClick(controls, Qt::LeftButton, {}, point);
        QTest::mouseDClick(controls, Qt::LeftButton, {}, point);
        clock.advance(350ms);
    }
    [[nodiscard]] bool hidden() const { return host->controlsHidden(); }

    ts::FakeClock clock;
    ts::FakeVideoController video;
    std::unique_ptr<QWidget> window;
    // Set before start(): the player's page then lies over another, which a
    // back action would uncover.
    bool withPageBelow = false;
    tk::Navigator* navigator = nullptr;
    player::VideoPlayerHost* host = nullptr;
    CustomCupertinoControls* controls = nullptr;
    OnPlayerSeekControls* overlay = nullptr;
};

// Shown 200 ms after start-up, hidden 3 s after it while playing; a tap
// flips them while playing, shows them while paused; pointer movement only
// shows them and restarts the hide timer.
TEST_F(PlayerControlsTest, ShowAndHidePaths)
{
    start();
    EXPECT_TRUE(hidden());
    clock.advance(200ms);
    EXPECT_FALSE(hidden());
    EXPECT_DOUBLE_EQ(controls->barsOpacity(), 1.0);
    clock.advance(2800ms);
    EXPECT_TRUE(hidden());
    EXPECT_DOUBLE_EQ(controls->barsOpacity(), 0.0);

    tapAt({400, 200});
    EXPECT_FALSE(hidden());
    tapAt({400, 200});
    EXPECT_TRUE(hidden());

    QHoverEvent move(QEvent::HoverMove, QPointF(100, 100), QPointF(100, 100), QPointF(90, 100));
    QCoreApplication::sendEvent(controls, &move);
    EXPECT_FALSE(hidden());
    QCoreApplication::sendEvent(controls, &move);
    EXPECT_FALSE(hidden()) << "a second move does not flip them back";
    clock.advance(2900ms);
    EXPECT_FALSE(hidden());
    clock.advance(100ms);
    EXPECT_TRUE(hidden());

    video.pause();
    tapAt({400, 200});
    EXPECT_FALSE(hidden());
    clock.advance(5s);
    EXPECT_FALSE(hidden()) << "paused, they stay";
}

// The play/pause button by the video's state.
TEST_F(PlayerControlsTest, PlayPauseAndReplay)
{
    VideoPlayerValue paused = playingAt(30);
    paused.isPlaying = false;
    VideoPlayerValue finished = playingAt(100);
    finished.isPlaying = false;
    VideoPlayerValue shortFinished = playingAt(0.5, 0.5);
    shortFinished.isPlaying = false;
    VideoPlayerValue unopened;
    const struct {
        const char* name;
        VideoPlayerValue value;
        QStringList calls;
    } cases[] = {
        {"playing", playingAt(30), {QStringLiteral("pause")}},
        {"paused", paused, {QStringLiteral("play")}},
        {"finished", finished, {QStringLiteral("seek 0"), QStringLiteral("play")}},
        {"shorter than a second", shortFinished, {QStringLiteral("play")}},
        {"not initialised", unopened, {QStringLiteral("initialize"), QStringLiteral("play")}},
    };
    for (const auto& [name, value, calls] : cases) {
        start({}, value);
        video.calls.clear();
        controls->playPauseButton()->click();
        clock.advance(0ms);
        EXPECT_EQ(video.calls, calls) << name;
        window.reset();
    }
}

// A failed initialisation leaves the video stopped and shows the error.
TEST_F(PlayerControlsTest, AFailedInitialisationLeavesTheVideoStopped)
{
    video.failInitialize = true;
    start({}, VideoPlayerValue{});
    controls->centrePlayButton()->click();
    clock.advance(0ms);
    EXPECT_EQ(video.calls, QStringList{QStringLiteral("initialize")});
    EXPECT_FALSE(video.value().isPlaying);
    ASSERT_NE(controls->errorView(), nullptr);
    EXPECT_FALSE(controls->bottomBar()->isVisible());
}

TEST_F(PlayerControlsTest, MuteAndUnmute)
{
    const struct {
        double startVolume;
        QStringList calls;
    } cases[] = {
        {0.8, {QStringLiteral("volume 0"), QStringLiteral("volume 0.8")}},
        {0.0, {QStringLiteral("volume 0.5"), QStringLiteral("volume 0")}},
    };
    for (const auto& [startVolume, calls] : cases) {
        VideoPlayerValue value = playingAt(10);
        value.volume = startVolume;
        start({}, value);
        video.calls.clear();
        controls->muteButton()->click();
        controls->muteButton()->click();
        EXPECT_EQ(video.calls, calls) << startVolume;
        window.reset();
    }
}

// The speed sheet: a chosen speed goes to the video, a dismissed sheet
// changes nothing; either way the controls hide 3 s later while playing.
TEST_F(PlayerControlsTest, TheSpeedSheetChosenAndDismissed)
{
    for (const bool choose : {true, false}) {
        start();
        clock.advance(200ms);
        video.calls.clear();
        controls->speedButton()->click();
        auto* sheet = window->findChild<PlaybackSpeedDialog*>();
        ASSERT_NE(sheet, nullptr);
        ASSERT_EQ(sheet->actions().size(), 8);
        EXPECT_EQ(PlaybackSpeedDialog::speedLabel(1.0), QStringLiteral("1.0"));
        EXPECT_EQ(PlaybackSpeedDialog::speedLabel(0.25), QStringLiteral("0.25"));
        if (choose)
            sheet->actions().at(5)->click();
        else
            tk::Navigator::of(sheet).pop();
        clock.advance(0ms);
        EXPECT_EQ(video.calls, choose ? QStringList{QStringLiteral("speed 1.5")} : QStringList{}) << choose;
        EXPECT_FALSE(hidden());
        clock.advance(3s);
        EXPECT_TRUE(hidden()) << choose;
        window.reset();
    }
}

// With a 4-second delay, shorter buffering never shows the spinner.
TEST_F(PlayerControlsTest, TheBufferingDelay)
{
    player::VideoPlayerHostSettings settings;
    settings.progressIndicatorDelay = 4s;
    start(settings);
    VideoPlayerValue buffering = playingAt(10);
    buffering.isBuffering = true;
    video.report(buffering);
    clock.advance(3900ms);
    EXPECT_FALSE(controls->isBufferingIndicatorShown());
    video.report(playingAt(11));
    clock.advance(5s);
    EXPECT_FALSE(controls->isBufferingIndicatorShown());
    buffering.position = 12;
    video.report(buffering);
    clock.advance(4s);
    EXPECT_TRUE(controls->isBufferingIndicatorShown());
}

// Double taps jump 10 s on their side (split at half the window's width);
// each side's total adds up within a second of the last tap, then fades and
// starts again; jumps are clamped to the video.
TEST_F(PlayerControlsTest, DoubleTapsJumpOnTheirSide)
{
    start({}, playingAt(40));
    const int width = window->width();
    doubleTapAt({int(width * 0.3), 200});
    EXPECT_DOUBLE_EQ(video.value().position, 30);
    EXPECT_EQ(overlay->backwardText()->text(), QStringLiteral("-10 secs"));
    doubleTapAt({int(width * 0.5), 200});
    EXPECT_TRUE(overlay->isForwardShown());
    EXPECT_TRUE(overlay->isBackwardShown()) << "each side keeps its own";
    EXPECT_EQ(overlay->forwardText()->text(), QStringLiteral("+10 secs"));
    for (int tap = 0; tap < 2; ++tap)
        doubleTapAt({int(width * 0.7), 200});
    EXPECT_DOUBLE_EQ(video.value().position, 60);
    EXPECT_EQ(overlay->forwardText()->text(), QStringLiteral("+30 secs"));
    EXPECT_FALSE(overlay->isBackwardShown());
    clock.advance(1s);
    EXPECT_FALSE(overlay->isForwardShown());
    EXPECT_EQ(overlay->forwardTotal(), 0);

    const struct {
        double position;
        double x;
        double expected;
    } clamps[] = {{4, 0.1, 0}, {94, 0.9, 100}};
    for (const auto& [position, x, expected] : clamps) {
        video.report(playingAt(position));
        doubleTapAt({int(width * x), 200});
        EXPECT_DOUBLE_EQ(video.value().position, expected) << position;
    }
}

// The overlay lies over the controls and takes nothing: a click on the play
// button reaches it.
TEST_F(PlayerControlsTest, TapsReachTheControlsThroughTheOverlay)
{
    start();
    clock.advance(200ms);
    video.calls.clear();
    QWidget* button = controls->playPauseButton();
    const QPoint centre = button->mapTo(window.get(), button->rect().center());
    EXPECT_EQ(window->childAt(centre), button);
    QTest::mouseClick(window->childAt(centre), Qt::LeftButton);
    EXPECT_EQ(video.calls, QStringList{QStringLiteral("pause")});
}

// Escape in full screen leaves full screen and keeps the player's page,
// whether the focus is on the controls over the window or still on the page;
// the next Escape closes the page.
TEST_F(PlayerControlsTest, EscapeInFullScreenLeavesFullScreenOnly)
{
    struct Case {
        const char* name;
        std::function<QWidget*()> focused;
    };
    const Case cases[] = {
        {"on the controls", [this] { return static_cast<QWidget*>(controls); }},
        {"on the page", [this] { return navigator->currentRoute()->content(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        withPageBelow = true;
        player::VideoPlayerHostSettings settings;
        settings.setWindowFullScreen = [](QWidget*, bool) {};
        start(settings);
        tk::Route* playerRoute = navigator->currentRoute();
        host->enterFullScreen();
        ASSERT_TRUE(host->isFullScreen());

        QTest::keyClick(c.focused(), Qt::Key_Escape);
        EXPECT_FALSE(host->isFullScreen());
        EXPECT_EQ(navigator->currentRoute(), playerRoute) << "the player's page was closed";

        QTest::keyClick(navigator->currentRoute()->content(), Qt::Key_Escape);
        EXPECT_EQ(navigator->routes().size(), 1U) << "a back action out of full screen closes the page";
        window.reset();
    }
}

// A live stream: play/pause and "LIVE" only.
TEST_F(PlayerControlsTest, TheLiveLayout)
{
    player::VideoPlayerHostSettings settings;
    settings.isLive = true;
    start(settings);
    ASSERT_NE(controls->liveLabel(), nullptr);
    EXPECT_EQ(controls->liveLabel()->text(), QStringLiteral("LIVE"));
    EXPECT_EQ(controls->positionLabel(), nullptr);
    EXPECT_EQ(controls->progressBar(), nullptr);
    EXPECT_EQ(controls->speedButton(), nullptr);
}

// Each request emits the initial state first (dropped while it is the
// current one): two the same way are two jumps.
TEST(OnPlayerControlsBlocTest, EveryRequestIsAFreshJump)
{
    OnPlayerControlsBloc bloc;
    QList<std::size_t> states;
    const tk::Subscription subscription =
        bloc.subscribe([&states](const OnPlayerControlsState& state) { states.append(state.index()); });
    bloc.add(SeekForward{});
    bloc.add(SeekForward{});
    bloc.add(SeekBackward{});
    EXPECT_TRUE(ts::waitFor([&] { return states.size() == 5; }));
    EXPECT_EQ(states, (QList<std::size_t>{1, 0, 1, 0, 2}));
}

} // namespace
