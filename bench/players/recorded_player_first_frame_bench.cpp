// How long the recorded video player screen takes from its creation to the
// first decoded frame of a local HLS stream, with no configuration cached (so
// no view-limit request), against a bare player::Player with a video surface
// of its own loading the same stream in the same run. Both run on the
// offscreen platform (libmpv's software renderer) without sound, and both
// count the same moment: the player's first playback (re)start, which libmpv
// reports once a frame is decoded and handed to the output. Each side runs
// once to warm up, then kRuns times in turn; the best runs are compared. The last
// line printed is "ratio: <screen / bare player>" (target: at most 1.5).

#include "app/config/flavor_config.h"
#include "app/screens/players/recorded_video_player.h"
#include "app/storage/shared_store.h"
#include "bench/best_of.h"
#include "bench/players/app_root_window.h"
#include "bench/players/first_frame.h"
#include "bench/players/offscreen_run.h"
#include "bench/ratio_report.h"
#include "platform/player/media_resource.h"
#include "platform/player/mpv_video_controller.h"
#include "platform/player/player.h"
#include "platform/player/player_options.h"
#include "platform/player/video_controller_factory.h"
#include "platform/player/video_player_host.h"
#include "platform/player/video_surface.h"
#include "tests/support/media/test_media.h"
#include "toolkit/engine/application_setup.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"

#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <stdexcept>

namespace {

constexpr int kRuns = 7;
const ts::ClipSpec kFirstFrameClip{10, QSize(1280, 720), 30};

qint64 screenFirstFrame(tk::Navigator& navigator, const QUrl& stream)
{
    return first_frame::screen(
        navigator,
        [&] { return new RecordedVideoPlayer({.video = {.id = QStringLiteral("bench"), .url = stream.toString()}}); },
        [](RecordedVideoPlayer& screen) { return first_frame::playerOf(screen.controller()); });
}

} // namespace

int main(int argc, char** argv)
{
    tk::prepareApplication();
    return runOffscreen(argc, argv, "recorded player", [](const QTemporaryDir& folder) {
        const QUrl stream = QUrl::fromLocalFile(ts::makeHlsStream(folder.path(), kFirstFrameClip));
        first_frame::useMpvPlayers(folder.path());

        QWidget window;
        window.resize(640, 900);
        tk::Navigator* navigator = &showAppRoot(window);

        QWidget bareWindow;
        bareWindow.resize(640, 360);
        bareWindow.show();

        const auto [screen, bare] = warmedBestOfInTurn(
            kRuns, [&] { return screenFirstFrame(*navigator, stream); },
            [&] { return first_frame::bare(bareWindow, stream); });
        std::printf("bare player to its first frame:          %.1f ms (best of %d)\n", double(bare) / 1e6, kRuns);
        std::printf("recorded player screen to its first frame: %.1f ms (best of %d)\n", double(screen) / 1e6, kRuns);
        printRatio(Ratio::of(screen, bare), 1.5, 3);
    });
}
