// How long the standard live player screen takes from its creation to the
// first decoded frame of a local HLS stream served on loopback behind a
// Referer check, against a bare player::Player with a video surface of its
// own, of the size of the screen's picture, loading the same stream with the
// same request headers (the configured Referer, read as the screen reads it)
// in the same run. A configuration is cached (the screen waits for one) and
// the database is in memory. Both run on the offscreen platform (libmpv's
// software renderer) without sound, and both count the same moment: the
// player's first playback (re)start, which libmpv reports once a frame is
// decoded and handed to the output. Each side runs once to warm up, then
// kRuns times in turn; the best runs are compared. The last lines printed
// are "ratio: <screen / bare player>" and its target (at most 1.5).

#include "app/config/default_config.h"
#include "app/config/flavor_config.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/live/live_video_player_model.h"
#include "app/screens/players/live_players/live_video_player_screen.h"
#include "app/storage/local_repo.h"
#include "bench/best_of.h"
#include "bench/players/app_root_window.h"
#include "bench/players/first_frame.h"
#include "bench/players/offscreen_run.h"
#include "bench/ratio_report.h"
#include "platform/player/player_options.h"
#include "platform/player/video_player_host.h"
#include "tests/app/config/in_memory_firebase.h"
#include "tests/app/players/referer_stream.h"
#include "tests/support/media/test_media.h"
#include "toolkit/engine/application_setup.h"
#include "toolkit/navigation/navigator.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <stdexcept>

namespace {

constexpr int kRuns = 7;
constexpr char kBenchReferer[] = "https://lindmar.example.com/";
const ts::ClipSpec kLiveClip{10, QSize(1280, 720), 30};

LiveVideoPlayerScreen* liveScreen(const QUrl& stream)
{
    return new LiveVideoPlayerScreen({.id = QStringLiteral("bench"),
                                      .url = stream.toString(),
                                      .title = QStringLiteral("Benchmark class"),
                                      .liveRewindEnable = QStringLiteral("0"),
                                      .recordingSchedule = QStringLiteral("bench_live")});
}

player::VideoController* controllerOf(const QWidget& screen)
{
    auto* host = screen.findChild<player::VideoPlayerHost*>();
    return host ? &host->controller() : nullptr;
}

// The request headers the screen's player sends: the configured Referer.
player::PlayerOptions screenRequestOptions()
{
    player::PlayerOptions options;
    for (const auto& [name, value] : DefaultConfig::getRefererHeader())
        options.headers.append({QString::fromLatin1(name), QString::fromLatin1(value)});
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    tk::prepareApplication();
    return runOffscreen(argc, argv, "live player", [](const QTemporaryDir& folder) {
        const QString playlist = ts::makeHlsStream(folder.path(), kLiveClip);
        ts::FakeHttpServer server;
        ts::serveRefererStream(server, folder.path(), kBenchReferer);
        const QUrl stream = server.url(QStringLiteral("/hls/") + QFileInfo(playlist).fileName());

        first_frame::useMpvPlayers(folder.path());
        FlavorConfig& config = FlavorConfig::instance();
        const fixture::InMemoryFirebase database(config);
        ConfigurationModel configuration;
        configuration.basicRemoteConfig.PLAYER_REFERAL_CODE = QString::fromLatin1(kBenchReferer);
        (void)LocalRepo().setConfiguration(configuration);
        config.remoteAppConfig = configuration;
        SignInData student;
        student.userid = QStringLiteral("41");
        (void)LocalRepo().setUserData(student);

        QWidget window;
        window.resize(640, 900);
        tk::Navigator& navigator = showAppRoot(window);
        const auto firstFrame = [&](auto atFirstFrame) {
            return first_frame::screen(
                navigator, [&] { return liveScreen(stream); },
                [](const QWidget& screen) { return first_frame::playerOf(controllerOf(screen)); }, atFirstFrame);
        };
        const auto screenFirstFrame = [&] { return firstFrame([](const QWidget&) {}); };
        // The bare surface gets the size the screen gives its own.
        QSize pictureSize;
        (void)firstFrame([&](const QWidget& screen) { pictureSize = first_frame::surfaceSize(screen); });
        QWidget bareWindow;
        bareWindow.resize(pictureSize);
        bareWindow.show();
        const player::PlayerOptions options = screenRequestOptions();
        if (options.headers != QList<std::pair<QString, QString>>{{QStringLiteral("Referer"), kBenchReferer}})
            throw std::runtime_error("the screen would not send the configured Referer");

        const auto [screen, bare] =
            warmedBestOfInTurn(kRuns, screenFirstFrame, [&] { return first_frame::bare(bareWindow, stream, options); });
        std::printf("bare player to its first frame:        %.1f ms (best of %d)\n", double(bare) / 1e6, kRuns);
        std::printf("live player screen to its first frame: %.1f ms (best of %d)\n", double(screen) / 1e6, kRuns);
        printRatio(Ratio::of(screen, bare), 1.5, 3);
    });
}
