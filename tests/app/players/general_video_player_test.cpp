// The general video player with the real libmpv player on a stream of the
// loopback server, painted on the test display; and the player controls over
// it, for a person to look at (LINDMAR_SCREENSHOT_DIR keeps the pictures).

#include "app/screens/players/general_video_player.h"
#include "app/screens/players/on_player_seek_controls.h"
#include "app/ui/custom_cupertino_controls.h"
#include "app/ui/playback_speed_dialog.h"
#include "config/build_settings.h"
#include "platform/player/mpv_video_controller.h"
#include "platform/player/player_options.h"
#include "platform/player/video_controller_factory.h"
#include "tests/app/players/referer_stream.h"
#include "tests/app/screens/app_root_fixture.h"
#include "tests/support/media/test_media.h"

#include <QGridLayout>
#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace {

using namespace std::chrono_literals;
using Stage = GeneralVideoPlayer::Stage;

constexpr char kServedReferer[] = "https://player.lindmar.invalid/";

class GeneralVideoPlayerTest : public fixture::AppRootTest {
protected:
    static void SetUpTestSuite()
    {
        s_hls = std::make_unique<QTemporaryDir>();
        ts::makeHlsStream(s_hls->path(), ts::ClipSpec{6, {320, 180}, 10});
    }
    static void TearDownTestSuite() { s_hls.reset(); }

    void SetUp() override
    {
        AppRootTest::SetUp();
        player::globalPlayerOptions().audioOutput = false;
        player::setVideoControllerFactory(
            [](const player::VideoSource& source) { return std::make_unique<player::MpvVideoController>(source); });
        // The stream, for requests with the build's default Referer only.
        ts::serveRefererStream(server, s_hls->path(), kServedReferer);
    }
    void TearDown() override
    {
        AppRootTest::TearDown();
        player::setVideoControllerFactory({});
        player::globalPlayerOptions().audioOutput = true;
    }

    [[nodiscard]] QString streamUrl() const { return server.url(QStringLiteral("/hls/index.m3u8")).toString(); }

    // Waits until `player` has left preparing.
    static bool settled(const GeneralVideoPlayer& player)
    {
        return ts::waitFor([&] { return player.stage() != Stage::preparing; }, 20s);
    }

    static void settle()
    {
        (void)ts::waitFor([] { return false; }, 500ms);
    }

    inline static std::unique_ptr<QTemporaryDir> s_hls;
};

static_assert(std::string_view(settings::kDefaultMediaReferer) == kServedReferer);

// As a screen: the app bar, paused once prepared; without a stored
// configuration every request carries the build's default referer.
TEST_F(GeneralVideoPlayerTest, AsAScreenItWaitsForPlay)
{
    auto* player = new GeneralVideoPlayer({.videoUrl = streamUrl()});
    start(player);
    ASSERT_TRUE(settled(*player));
    ASSERT_EQ(player->stage(), Stage::prepared) << player->failure().toStdString();
    EXPECT_FALSE(player->controller()->value().isPlaying);
    EXPECT_FALSE(ts::waitFor([&] { return player->controller()->value().isPlaying; }, 500ms));
    for (const ts::RecordedRequest& request : server.requests())
        if (request.path.startsWith(u"/hls/"))
            EXPECT_EQ(request.header("Referer"), kServedReferer) << request.target.toStdString();
    settle();
    captureWindow(QStringLiteral("general-video-player-screen"));
}

// Inline: no app bar, playing once ready; a rebuild of the screen around it
// keeps the prepared player.
TEST_F(GeneralVideoPlayerTest, InlineItPlaysWhenReadyAndSurvivesARebuild)
{
    auto* page = new QWidget;
    auto* player = new GeneralVideoPlayer({.videoUrl = streamUrl(), .showAppBar = false, .autoPlay = true});
    auto* column = new QVBoxLayout(page);
    column->addWidget(player);
    column->addWidget(new QLabel(QStringLiteral("Course overview")));
    start(page);
    window()->resize(640, 460);
    ASSERT_TRUE(settled(*player));
    ASSERT_EQ(player->stage(), Stage::prepared) << player->failure().toStdString();
    const player::VideoController* controller = player->controller();
    EXPECT_TRUE(ts::waitFor([&] { return controller->value().isPlaying && controller->value().position > 0.5; }, 10s));
    // Moved into another layout of the page, as a rebuild of its screen does.
    column->removeWidget(player);
    column->insertWidget(1, player);
    settle();
    EXPECT_EQ(player->controller(), controller);
    EXPECT_EQ(player->stage(), Stage::prepared);
    captureWindow(QStringLiteral("general-video-player-inline"));
}

// A video that cannot be prepared: the failure view when given, else the
// failure text; nothing is retried.
TEST_F(GeneralVideoPlayerTest, AFailingVideoShowsTheFailureViewOrText)
{
    const QString refused = server.url(QStringLiteral("/missing/index.m3u8")).toString();
    auto* page = new QWidget;
    auto* inlinePlayer =
        new GeneralVideoPlayer({.videoUrl = refused, .showAppBar = false, .autoPlay = true, .failureView = [] {
                                    return new QLabel(QStringLiteral("Course image"));
                                }});
    auto* screenPlayer = new GeneralVideoPlayer({.videoUrl = refused});
    auto* column = new QVBoxLayout(page);
    column->addWidget(inlinePlayer);
    column->addWidget(screenPlayer);
    start(page);
    ASSERT_TRUE(settled(*inlinePlayer));
    ASSERT_TRUE(settled(*screenPlayer));
    EXPECT_EQ(inlinePlayer->stage(), Stage::failed);
    EXPECT_TRUE(ts::waitFor([&] { return ts::showsText(inlinePlayer, QStringLiteral("Course image")); }));
    EXPECT_FALSE(ts::showsText(inlinePlayer, QStringLiteral("Failed to load video: "), ts::TextMatch::Contains));
    EXPECT_TRUE(ts::waitFor([&] {
        return ts::showsText(screenPlayer, QStringLiteral("Failed to load video: "), ts::TextMatch::Contains);
    })) << "the screen form shows no failure text";
    settle();
    captureWindow(QStringLiteral("general-video-player-failed"));
}

// The app's controls and the seek overlay over the real player: shown,
// hidden, the speed sheet and the seek indicator.
TEST_F(GeneralVideoPlayerTest, ControlsOverTheRealPlayer)
{
    player::MpvVideoController video(
        {QUrl(streamUrl()), {{QStringLiteral("Referer"), QString::fromLatin1(kServedReferer)}}});
    CustomCupertinoControls* controls = nullptr;
    OnPlayerSeekControls* overlay = nullptr;
    player::VideoPlayerHostSettings settings;
    settings.autoInitialize = true;
    settings.autoPlay = true;
    settings.customControls = [&](player::VideoPlayerHost& host, QWidget* parent) -> QWidget* {
        auto* stack = new QWidget(parent);
        auto* layers = new QGridLayout(stack);
        layers->setContentsMargins(0, 0, 0, 0);
        controls = new CustomCupertinoControls(host, {}, stack);
        overlay = new OnPlayerSeekControls(host.controller(), stack);
        layers->addWidget(controls, 0, 0);
        layers->addWidget(overlay, 0, 0);
        return stack;
    };
    auto* page = new QWidget;
    (new QVBoxLayout(page))->addWidget(new player::VideoPlayerHost(video, settings));
    start(page);
    window()->resize(640, 400);
    ASSERT_TRUE(ts::waitFor([&] { return video.value().isPlaying && video.value().position > 1.0; }, 20s));
    // The controls' timers run on the fixture's clock.
    clock.advance(200ms);
    video.pause();
    ASSERT_TRUE(ts::waitFor([&] { return !video.value().isPlaying; }));
    clock.advance(400ms);
    EXPECT_EQ(controls->barsOpacity(), 1.0);
    settle();
    captureWindow(QStringLiteral("player-controls-shown"));

    // Play, from shown controls, hides them.
    controls->playPauseButton()->click();
    clock.advance(400ms);
    EXPECT_EQ(controls->barsOpacity(), 0.0);
    settle();
    captureWindow(QStringLiteral("player-controls-hidden"));

    QTest::mouseClick(controls, Qt::LeftButton, {}, QPoint(500, 200));
    QTest::mouseDClick(controls, Qt::LeftButton, {}, QPoint(500, 200));
    clock.advance(30ms);
    ASSERT_TRUE(overlay->isForwardShown());
    settle();
    captureWindow(QStringLiteral("player-seek-indicator"));

    clock.advance(2s);
    video.pause();
    QTest::mouseClick(controls, Qt::LeftButton, {}, QPoint(320, 200));
    clock.advance(700ms);
    controls->speedButton()->click();
    clock.advance(400ms);
    ASSERT_TRUE(ts::waitFor([&] { return window()->findChild<PlaybackSpeedDialog*>() != nullptr; }));
    settle();
    captureWindow(QStringLiteral("player-speed-sheet"));
}

} // namespace
