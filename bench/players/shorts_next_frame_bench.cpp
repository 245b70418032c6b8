// How long a move to the next short takes until that short's first decoded
// frame: the shorts pager with its pages, each a player of its own on the
// same local clip, against a bare player::Player with a video surface of its
// own starting the same clip in the same run. Both run on the offscreen
// platform (libmpv's software renderer) without sound and count the same
// moment: the player's first playback (re)start, which libmpv reports once a
// frame is decoded and handed to the output. Each side runs once to warm
// up, then kRuns times in turn; the best runs are compared. The last lines
// printed are "ratio: <next short / bare player>" and its target (at most
// 1.5).

#include "app/config/flavor_config.h"
#include "app/screens/video_shorts/shorts_pager.h"
#include "app/screens/video_shorts/shorts_player.h"
#include "app/storage/shared_store.h"
#include "bench/best_of.h"
#include "bench/players/first_frame.h"
#include "bench/players/offscreen_run.h"
#include "bench/ratio_report.h"
#include "platform/player/mpv_video_controller.h"
#include "platform/player/player.h"
#include "platform/player/player_options.h"
#include "platform/player/video_controller_factory.h"
#include "platform/player/video_surface.h"
#include "tests/support/media/test_media.h"
#include "toolkit/engine/application_setup.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <stdexcept>

namespace {

using namespace std::chrono_literals;

constexpr int kRuns = 7;
// Long enough that no short reaches its end, and hands over by itself, during
// the runs.
const ts::ClipSpec kShortClip{20, QSize(360, 640), 30};

// One move of the pager to its next short, until that short's first frame.
qint64 nextShortFirstFrame(ShortsPager& pager)
{
    QElapsedTimer timer;
    timer.start();
    const int next = pager.page() + 1;
    pager.nextPage(500ms);
    auto* page = qobject_cast<ShortsPlayer*>(pager.currentPageWidget());
    if (pager.page() != next || !page)
        throw std::runtime_error("the pager did not move on");
    player::Player* player = first_frame::playerOf(page->controller());
    if (!player)
        throw std::runtime_error("the short made no player");
    first_frame::waitFor(*player);
    const qint64 elapsed = timer.nsecsElapsed();
    // The move's end releases the short that left.
    QEventLoop settle;
    QTimer::singleShot(600, &settle, &QEventLoop::quit);
    settle.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return elapsed;
}

} // namespace

int main(int argc, char** argv)
{
    tk::prepareApplication();
    return runOffscreen(argc, argv, "shorts", [](const QTemporaryDir& folder) {
        const QUrl clip = QUrl::fromLocalFile(ts::makeVideoFile(folder.path(), kShortClip));
        first_frame::useMpvPlayers(folder.path());

        QWidget window;
        window.resize(360, 640);
        // Enough pages for the warm-up and every run, each on the same clip.
        auto* pager = new ShortsPager(kRuns + 2, [clip](int, ShortsPager& owner) {
            return new ShortsPlayer(clip.toString(), QString(), &owner);
        });
        pager->setParent(&window);
        pager->setGeometry(window.rect());
        window.show();
        QWidget bareWindow;
        bareWindow.resize(360, 640);
        bareWindow.show();
        // The first page's player, made with the pager, is only the start.
        if (auto* first = qobject_cast<ShortsPlayer*>(pager->currentPageWidget()))
            if (player::Player* player = first_frame::playerOf(first->controller()))
                first_frame::waitFor(*player);

        const auto [bare, shorts] = warmedBestOfInTurn(
            kRuns, [&] { return first_frame::bare(bareWindow, clip); }, [&] { return nextShortFirstFrame(*pager); });
        std::printf("bare player to its first frame:        %.1f ms (best of %d)\n", double(bare) / 1e6, kRuns);
        std::printf("move to the next short to its first frame: %.1f ms (best of %d)\n", double(shorts) / 1e6, kRuns);
        printRatio(Ratio::of(shorts, bare), 1.5, 3);
    });
}
