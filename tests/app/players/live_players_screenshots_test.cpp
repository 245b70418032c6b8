// The live players on the test display: the standard one with the real
// libmpv player on a stream of the loopback server that demands the
// configuration's Referer, in and out of full screen and with the call bar;
// the rewind one in and out of full screen (LINDMAR_SCREENSHOT_DIR keeps the
// pictures).

#include "app/blocs/hand_raise/hand_raise_bloc.h"
#include "app/firebase/firebase_helper.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/models/configuration/configuration_model.h"
#include "app/screens/agora/agora_voice_call_screen.h"
#include "app/screens/players/live_players/live_rewind_video_player_screen.h"
#include "app/screens/players/live_players/live_video_player_screen.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "app/ui/av_player/av_player_controls.h"
#include "app/ui/av_player/av_player_widget.h"
#include "platform/firebase/database/database_reference.h"
#include "platform/player/mpv_video_controller.h"
#include "platform/player/player_options.h"
#include "platform/player/video_controller_factory.h"
#include "platform/player/video_player_host.h"
#include "tests/app/players/referer_stream.h"
#include "tests/app/screens/app_root_fixture.h"
#include "tests/support/media/test_media.h"
#include "tests/support/run_task.h"

#include <QPushButton>
#include <QTest>

namespace {

using namespace std::chrono_literals;

constexpr char kClassReferer[] = "https://lindmar.example.com/";

class LivePlayersScreenshotTest : public fixture::AppRootTest {
protected:
    static void SetUpTestSuite()
    {
        s_hls = std::make_unique<QTemporaryDir>();
        (void)ts::makeHlsStream(s_hls->path(), ts::ClipSpec{6, {320, 180}, 10});
    }
    static void TearDownTestSuite() { s_hls.reset(); }

    void SetUp() override
    {
        AppRootTest::SetUp();
        player::globalPlayerOptions().audioOutput = false;
        player::setVideoControllerFactory(
            [](const player::VideoSource& source) { return std::make_unique<player::MpvVideoController>(source); });
        ts::serveRefererStream(server, s_hls->path(), kClassReferer);
        ConfigurationModel configuration;
        configuration.basicRemoteConfig.PLAYER_REFERAL_CODE = QString::fromLatin1(kClassReferer);
        (void)LocalRepo().setConfiguration(configuration);
        fixture::flavor().remoteAppConfig = configuration;
        SignInData user;
        user.userid = QStringLiteral("58213");
        user.name = QStringLiteral("Asha");
        (void)LocalRepo().setUserData(user);
        (void)LocalRepo::writeText(local_repo_keys::kUserId, user.userid);
        put(QStringLiteral("adminMessages/L1/a1"), {{"pinstatus", "0"},
                                                    {"postedAt", 1781596920000},
                                                    {"userComment", "Good evening, class!"},
                                                    {"userFlag", "1"},
                                                    {"userId", "-1"},
                                                    {"userName", "Lindmar Faculty"},
                                                    {"userTime", "6:12 PM"}});
        put(QStringLiteral("chat_switcher/L1"), "1");
        put(QStringLiteral("data/live_quick_polls/L1"),
            {{"active_poll",
              {{"question", "Which is prime?"}, {"options", {"4", "7", "9"}}, {"totalOptions", 3}, {"pollId", "p1"}}},
             {"active_poll_answer", {{"option_0", 1}, {"option_1", 5}, {"option_2", 0}}},
             {"start_polling", 1}});
    }
    void TearDown() override
    {
        AppRootTest::TearDown();
        player::setVideoControllerFactory({});
        player::globalPlayerOptions().audioOutput = true;
        fixture::flavor().remoteAppConfig.reset();
    }

    static void put(const QString& path, tk::Json value)
    {
        ts::runTask(FirebaseHelper().staticDatabaseReference().child(path).set(std::move(value)));
    }
    static void settle()
    {
        (void)ts::waitFor([] { return false; }, 500ms);
    }

    [[nodiscard]] LiveVideoPlayerModel liveClass(const QString& query, const QString& rewind) const
    {
        return {.id = QStringLiteral("9501"),
                .url = server.url(QStringLiteral("/hls/index.m3u8")).toString() + query,
                .title = QStringLiteral("Human Physiology Doubt Clinic"),
                .liveRewindEnable = rewind,
                .recordingSchedule = QStringLiteral("L1"),
                .chatStatus = QStringLiteral("1")};
    }

    inline static std::unique_ptr<QTemporaryDir> s_hls;
};

TEST_F(LivePlayersScreenshotTest, TheStandardPlayerPlaysTheProtectedStreamWithoutTheLinksQuery)
{
    auto* screen = new LiveVideoPlayerScreen(liveClass(QStringLiteral("?from=liveclasses&token=abc"), "0"));
    start(screen);
    window()->resize(900, 900);
    auto* host = screen->findChild<player::VideoPlayerHost*>();
    ASSERT_NE(host, nullptr);
    const player::VideoController& video = host->controller();
    ASSERT_TRUE(ts::waitFor([&] { return video.value().isPlaying && video.value().position > 0.5; }, 20s))
        << video.value().errorDescription.toStdString();
    const QList<ts::RecordedRequest> playlist = server.requestsTo(u"/hls/index.m3u8");
    ASSERT_FALSE(playlist.isEmpty());
    EXPECT_TRUE(playlist.front().query.isEmpty()) << "the link's query was sent";
    EXPECT_TRUE(shows(QStringLiteral("Good evening, class!")));
    settle();
    captureWindow(QStringLiteral("live-player"));

    host->enterFullScreen();
    EXPECT_TRUE(shows(QStringLiteral("Which is prime?")));
    settle();
    captureWindow(QStringLiteral("live-player-full-screen"));
    host->exitFullScreen();

    put(QStringLiteral("data/handRaise/L1/current_live_call/58213"), {{"room_id", "r1"}, {"voice_call_token", "t1"}});
    tk::read<HandRaiseBloc>(screen).add(ActivateHandRaise{QStringLiteral("k1"), QStringLiteral("L1")});
    ASSERT_TRUE(ts::waitFor([screen] { return screen->findChild<AgoraVoiceCallScreen*>() != nullptr; }));
    settle();
    captureWindow(QStringLiteral("live-player-call-bar"));
}

TEST_F(LivePlayersScreenshotTest, TheRewindPlayerInAndOutOfFullScreen)
{
    auto* screen = new LiveRewindVideoPlayerScreen(liveClass(QString(), "1"));
    start(screen);
    window()->resize(900, 900);
    EXPECT_TRUE(shows(QStringLiteral("Good evening, class!")));
    settle();
    captureWindow(QStringLiteral("live-rewind-player"));

    auto* player = screen->findChild<AVPlayerWidget*>();
    player->onPlayerReady();
    ASSERT_TRUE(ts::waitFor([player] { return player->findChild<QPushButton*>(QStringLiteral("avFullScreen")); }));
    QTest::mouseClick(player->findChild<QPushButton*>(QStringLiteral("avFullScreen")), Qt::LeftButton);
    ASSERT_TRUE(screen->isFullScreen());
    EXPECT_TRUE(shows(QStringLiteral("Which is prime?")));
    settle();
    captureWindow(QStringLiteral("live-rewind-player-full-screen"));
}

} // namespace
