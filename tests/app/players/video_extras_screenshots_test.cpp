// The shorts feed with the real player on two local clips, and the screens of
// the free-preview bar, the live-stream player and the membership panel,
// painted on the test display for a person to look at
// (LINDMAR_SCREENSHOT_DIR keeps the pictures).

#include "app/models/accounts/sign_in_data.h"
#include "app/models/configuration/configuration_model.h"
#include "app/screens/players/general_video_player.h"
#include "app/screens/video_shorts/shorts_pager.h"
#include "app/screens/video_shorts/shorts_player.h"
#include "app/screens/video_shorts/video_shorts.h"
#include "app/screens/video_shorts/video_shorts_screens.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "app/ui/av_player/av_player_controller.h"
#include "app/ui/av_player/av_player_controls.h"
#include "app/ui/av_player/av_player_widget.h"
#include "app/ui/connect_you_tube_widget.h"
#include "app/ui/preview_timer_widget.h"
#include "app/ui/ratio_box.h"
#include "platform/os/url_opener.h"
#include "platform/player/mpv_video_controller.h"
#include "platform/player/player_options.h"
#include "platform/player/video_controller_factory.h"
#include "tests/app/players/referer_stream.h"
#include "tests/app/screens/app_root_fixture.h"
#include "tests/support/media/test_media.h"
#include "tests/support/run_task.h"

#include <QStackedLayout>

namespace {

using namespace std::chrono_literals;

// The server compares this value with the Referer header, and the configuration hands the same
// text to the player. Both must match exactly, or the clips are answered with 403.
constexpr char kShortsReferer[] = "https://lindmar.example.com/";

// Fixture for the shorts feed, the preview bar, the live-stream player and the membership panel.
// Two generated clips are shared by the suite and served under the Referer check; the tests that
// play them get the real mpv controller through the factory. The helpers read the pager's current
// page anew, so they keep working after the feed moves on.
class VideoExtrasScreenshots : public fixture::AppRootTest {
protected:
    static void SetUpTestSuite()
    {
        // The clips are upright, 180 by 320, and short, because the feed test waits for the first
        // one to play to its end.
        s_media = std::make_unique<QTemporaryDir>();
        (void)ts::makeVideoFile(s_media->path(), ts::ClipSpec{2, {180, 320}, 10}, QStringLiteral("short-1.mp4"));
        (void)ts::makeVideoFile(s_media->path(), ts::ClipSpec{2, {180, 320}, 10}, QStringLiteral("short-2.mp4"));
    }
    static void TearDownTestSuite() { s_media.reset(); }

    void SetUp() override
    {
        AppRootTest::SetUp();
        // The screens are added to the shared factories before a test opens one of them.
        addVideoShortsScreens(ScreenFactories::shared());
        os::setUrlOpenerForTesting([](const QUrl&) { return true; });
        player::globalPlayerOptions().audioOutput = false;
        // The empty function given in TearDown takes this factory out again, as it does for the
        // URL opener.
        player::setVideoControllerFactory(
            [](const player::VideoSource& source) { return std::make_unique<player::MpvVideoController>(source); });
        ts::serveRefererStream(server, s_media->path(), kShortsReferer);
        ConfigurationModel configuration;
        configuration.basicRemoteConfig.PLAYER_REFERAL_CODE = QString::fromLatin1(kShortsReferer);
        (void)LocalRepo().setConfiguration(configuration);
        // A signed-in user is stored before the screens are built; only the id is filled in.
        SignInData user;
        user.userid = QStringLiteral("58213");
        (void)LocalRepo().setUserData(user);
    }
    void TearDown() override
    {
        AppRootTest::TearDown();
        player::setVideoControllerFactory({});
        player::globalPlayerOptions().audioOutput = true;
        os::setUrlOpenerForTesting({});
    }

    // A plain pause: the condition is never true, so the full 500 ms pass before the picture is
    // taken.
    static void settle()
    {
        (void)ts::waitFor([] { return false; }, 500ms);
    }

    // Builds the feed's reply with the links in playing order. They contain the server's own
    // address, so this can only be called once the fixture is set up.
    [[nodiscard]] tk::Json shorts() const
    {
        tk::Json data = tk::Json::array();
        for (const char* name : {"short-1.mp4", "short-2.mp4"})
            data.push_back(
                {{"video_url", server.url(QStringLiteral("/hls/") + QLatin1String(name)).toString().toStdString()}});
        return {{"status", 200}, {"message", ""}, {"data", data}};
    }

    // Null when there is no pager yet or when the current page is not a ShortsPlayer, which lets a
    // test poll from the moment the screen starts.
    static ShortsPlayer* currentShort(const VideoShorts* screen)
    {
        return screen->pager() ? qobject_cast<ShortsPlayer*>(screen->pager()->currentPageWidget()) : nullptr;
    }

    // The playing flag alone is not enough; the position must also have passed 0.3, which shows
    // that the clip really advances. A null page or controller counts as not playing.
    static bool plays(const ShortsPlayer* page)
    {
        return page && page->controller() && page->controller()->value().isPlaying &&
               page->controller()->value().position > 0.3;
    }

    inline static std::unique_ptr<QTemporaryDir> s_media;
};

// Two local shorts play in turn: the first plays, ends and the second follows.
TEST_F(VideoExtrasScreenshots, TwoLocalShortsPlayInTurn)
{
    // The reply has to be registered before the screen is started, as the feed is requested from
    // there.
    server.on("GET", "/api/get/shorts", ts::FakeReply::json(shorts()));
    auto* screen = new VideoShorts;
    start(screen);
    window()->resize(420, 720);
    ASSERT_TRUE(ts::waitFor([&] { return plays(currentShort(screen)); }, 20s)) << "the first short did not play";
    captureWindow(QStringLiteral("shorts-pager-first"));
    // Pages count from zero, so 1 is the second short. Nothing in the test turns the page, so the
    // change has to come from the feed itself.
    ASSERT_TRUE(ts::waitFor([&] { return screen->pager()->page() == 1; }, 20s)) << "the second did not follow";
    ASSERT_TRUE(ts::waitFor([&] { return plays(currentShort(screen)); }, 20s)) << "the second short did not play";
    settle();
    captureWindow(QStringLiteral("shorts-pager-second"));
}

TEST_F(VideoExtrasScreenshots, NoShorts)
{
    // The request succeeds with an empty list, so this is the empty state and not the error state.
    server.on("GET", "/api/get/shorts",
              ts::FakeReply::json({{"status", 200}, {"message", ""}, {"data", tk::Json::array()}}));
    start(new VideoShorts);
    window()->resize(420, 720);
    ASSERT_TRUE(shows(QStringLiteral("No content available")));
    captureWindow(QStringLiteral("shorts-no-data"));
}

// The bar centred along the top of a playing player.
TEST_F(VideoExtrasScreenshots, ThePreviewBarOverAPlayer)
{
    const QString clip = server.url(QStringLiteral("/hls/short-1.mp4")).toString();
    ConfigurationModel configuration;
    configuration.basicRemoteConfig.PLAYER_REFERAL_CODE = QString::fromLatin1(kShortsReferer);
    (void)LocalRepo().setConfiguration(configuration);
    auto* page = new QWidget;
    auto* stack = new QStackedLayout(page);
    // StackAll keeps both layers visible; the default mode would show only the current one.
    stack->setStackingMode(QStackedLayout::StackAll);
    auto* player = new GeneralVideoPlayer({.videoUrl = clip, .showAppBar = false, .autoPlay = true});
    auto* bar = new QWidget;
    (new QVBoxLayout(bar))
        ->addWidget(new PreviewTimerWidget(QStringLiteral("v77"), QStringLiteral("9131")), 0,
                    Qt::AlignTop | Qt::AlignHCenter);
    bar->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    stack->addWidget(player);
    stack->addWidget(bar);
    // The player was added first and is therefore the layout's current widget, which Qt keeps on
    // top in this mode. Raising the bar's layer puts it above the picture.
    bar->raise();
    start(page);
    window()->resize(640, 400);
    ASSERT_TRUE(shows(QStringLiteral("10 min 0 sec")));
    (void)ts::waitFor([&] { return player->stage() != GeneralVideoPlayer::Stage::preparing; }, 20s);
    // The result of the wait above is dropped: the picture is taken even if the player is still
    // preparing, as the bar's text has already been checked.
    settle();
    captureWindow(QStringLiteral("preview-timer-over-player"));
}

// The stream player's placeholder, and its controls on a bound double.
TEST_F(VideoExtrasScreenshots, TheLiveStreamPlayer)
{
    // On the test's platform the widget shows a text in place of a stream, so the address is never
    // expected to play.
    start(new AspectRatioBox(16.0 / 9.0, new AVPlayerWidget({.url = QStringLiteral("https://live.example/s.m3u8")})));
    window()->resize(640, 400);
    ASSERT_TRUE(shows(QStringLiteral("AVPlayer only supported on iOS")));
    captureWindow(QStringLiteral("av-player-placeholder"));

    // The double swallows each command, so the controller can be bound without a native player and
    // its state comes only from the report made below.
    struct Channel final : AVPlayerChannel {
        void invokeMethod(const QString&, const QVariantMap&) override {}
    } channel;
    AVPlayerController controller;
    controller.seekable = true;
    controller.bindChannel(&channel);
    // Position 100 in a range from 0 to 160 lies 60 behind the live edge, which leaves room for
    // the two forward taps of 10 further down.
    controller.report({.initialised = true, .playing = true, .position = 100, .seekableStart = 0, .liveEdge = 160});
    auto* page = new QWidget;
    // A dark picture behind the controls, as a stream would be.
    page->setObjectName(QStringLiteral("streamPicture"));
    page->setAttribute(Qt::WA_StyledBackground);
    // The selector names the page by its object name, so the dark background stays off the
    // controls inside it.
    page->setStyleSheet(QStringLiteral("#streamPicture { background: #263238; }"));
    auto* controls = new AVPlayerControls({.controller = &controller, .seekable = true}, page);
    (new QVBoxLayout(page))->addWidget(controls);
    start(page);
    window()->resize(640, 360);
    settle();
    captureWindow(QStringLiteral("av-player-controls"));
    controls->handleSeekTap(10);
    controls->handleSeekTap(10);
    // Pending events are run once instead of pausing with settle(), so the picture shows the state
    // right after the second tap.
    QCoreApplication::processEvents();
    captureWindow(QStringLiteral("av-player-seek-preview"));
}

// Each block of the membership panel.
TEST_F(VideoExtrasScreenshots, TheMembershipBlocks)
{
    // Registers the reply for the same route again on each call, so it relies on the latest
    // registration being the one that answers. It must be called before open().
    const auto status = [this](const char* value) {
        server.on("GET", "/api/ytsubscription/get-yt-membership-details",
                  ts::FakeReply::json({{"status", 200}, {"message", ""}, {"data", {{"connection_status", value}}}}));
    };
    // Each call builds a new page with a new panel, so the panel starts from the reply that is
    // current at that moment. The page's layout takes the panel as a child, so the returned
    // pointer lives no longer than the page.
    const auto open = [this] {
        auto* page = new QWidget;
        auto* panel = new ConnectYouTubeWidget;
        auto* column = new QVBoxLayout(page);
        column->addWidget(panel);
        column->addStretch();
        start(page);
        window()->resize(420, 320);
        return panel;
    };
    status("not_connected");
    open();
    ASSERT_TRUE(shows(QStringLiteral("Already a YouTube Member?")));
    captureWindow(QStringLiteral("membership-connect"));
    status("connected");
    open();
    // The line break belongs to the text that is looked up.
    ASSERT_TRUE(shows(QStringLiteral("Disconnect YouTube\n")));
    captureWindow(QStringLiteral("membership-linked"));
    // The connection starts from the unlinked state, so the status is set back before a new panel
    // is opened.
    status("not_connected");
    server.on("POST", "/api/auth/getOneTimeToken",
              ts::FakeReply::json({{"status", 200}, {"message", ""}, {"data", "token"}}));
    ConnectYouTubeWidget* panel = open();
    ASSERT_TRUE(shows(QStringLiteral("Already a YouTube Member?")));
    // The task is run to its end here. It may ask for the one-time token registered above, and the
    // fixture's URL opener accepts whatever link it is given.
    ts::runTask(panel->startYoutubeConnection());
    ASSERT_TRUE(shows(QStringLiteral("Hang in there, connecting your YouTube membership!")));
    captureWindow(QStringLiteral("membership-connecting"));
    // The failure is given twice, as the status in the body and as the HTTP status of the reply.
    server.on("GET", "/api/ytsubscription/get-yt-membership-details",
              ts::FakeReply::json({{"status", 500}, {"message", "down"}}, 500));
    open();
    ASSERT_TRUE(shows(QStringLiteral("Error loading data")));
    captureWindow(QStringLiteral("membership-error"));
}

} // namespace
