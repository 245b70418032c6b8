// How long the native player screen (Velvo) takes from its creation to the
// first drawn frame of a local HLS stream, against the bare native view made
// through the player plugin's factory in a shown window, as the native view's
// own first-frame benchmark makes it, in the same run. The screen opens a
// downloaded playlist with a configuration cached that asks no view limit,
// so it waits on nothing but the controller's answer and its own layout.
// Both run on the offscreen platform (libmpv's software renderer, so a drawn
// frame is a decoded one) without sound. Each side runs once to warm up, then
// kRuns times in turn; the best runs are compared. The last lines printed are
// "ratio: <screen / bare view>" and its target (at most 1.3).

#include "app/config/flavor_config.h"
#include "app/models/configuration/configuration_model.h"
#include "app/screens/players/velvo.h"
#include "app/storage/local_repo.h"
#include "app/storage/shared_store.h"
#include "bench/best_of.h"
#include "bench/players/app_root_window.h"
#include "bench/players/offscreen_run.h"
#include "bench/ratio_report.h"
#include "host/velvo_player/velvo_platform_view.h"
#include "host/velvo_player/velvo_plugin.h"
#include "platform/player/player_options.h"
#include "platform/player/player_view.h"
#include "tests/support/media/test_media.h"
#include "toolkit/engine/application_setup.h"
#include "toolkit/engine/encodable_value.h"
#include "toolkit/engine/engine.h"
#include "toolkit/engine/platform_view_registry.h"
#include "toolkit/engine/standard_message_codec.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

constexpr int kRuns = 7;
constexpr int kTimeoutMs = 30'000;
const ts::ClipSpec kVelvoClip{10, QSize(1280, 720), 30};

// Runs the event loop until `view` has drawn its first frame.
void waitForFirstFrame(player::PlayerView& view)
{
    QEventLoop loop;
    bool drawn = false;
    QObject::connect(&view, &player::PlayerView::firstFrameShown, &loop, [&] {
        drawn = true;
        loop.quit();
    });
    QTimer::singleShot(kTimeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    if (!drawn)
        throw std::runtime_error("the native view drew no frame in time");
}

// The bare native view, made through the plugin's factory and shown filling
// the window; gone again, with all it left for the event loop, on return.
qint64 bareFirstFrame(tk::Engine& engine, QWidget& window, const tk::EncodableValue& arguments)
{
    QElapsedTimer timer;
    timer.start();
    const auto created = engine.platformViews().createView(QString::fromLatin1(VelvoPlugin::kViewType), arguments,
                                                           tk::StandardMessageCodec::instance(), &window);
    const std::unique_ptr<QWidget> widget(created ? created->widget : nullptr);
    auto* view = qobject_cast<VelvoPlatformView*>(widget.get());
    if (!view || !view->playerView())
        throw std::runtime_error("the native view cannot play the stream");
    view->setGeometry(QRect(QPoint(), window.size()));
    view->show();
    waitForFirstFrame(*view->playerView());
    const qint64 elapsed = timer.nsecsElapsed();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return elapsed;
}

// The screen pushed on the app's navigator; timed until its native view has
// drawn its first frame.
qint64 screenFirstFrame(tk::Navigator& navigator, const QString& playlist)
{
    QElapsedTimer timer;
    timer.start();
    const QPointer<Velvo> screen(new Velvo({.videoPath = playlist, .downloaded = true}));
    (void)navigator.push(tk::pageRoute(screen.data()));
    // The native view is made once the controller lets the video be watched;
    // its first frame needs the event loop, so it is caught here in time.
    QEventLoop loop;
    VelvoPlatformView* view = nullptr;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        view = navigator.findChild<VelvoPlatformView*>();
        if (view)
            loop.quit();
    });
    poll.start(0);
    QTimer::singleShot(kTimeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    poll.stop();
    if (!view || !view->playerView())
        throw std::runtime_error("the screen made no native view");
    waitForFirstFrame(*view->playerView());
    const qint64 elapsed = timer.nsecsElapsed();
    // Nothing to report for a download: the pop goes at once. The screen's
    // route goes once its transition has run; waited for here, so that its
    // player's teardown falls into no other run.
    navigator.pop();
    QEventLoop gone;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &gone, [&] {
        if (!screen)
            gone.quit();
    });
    check.start(1);
    QTimer::singleShot(kTimeoutMs, &gone, &QEventLoop::quit);
    gone.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return elapsed;
}

} // namespace

int main(int argc, char** argv)
{
    tk::prepareApplication();
    return runOffscreen(argc, argv, "native player screen", [](const QTemporaryDir& folder) {
        const QString playlist = ts::makeHlsStream(folder.path(), kVelvoClip);
        SharedStore::useFileForTesting(folder.filePath(QStringLiteral("preferences.sqlite")));
        (void)FlavorConfig::create({});
        (void)LocalRepo().setConfiguration(ConfigurationModel{});
        player::GlobalPlayerOptions& options = player::globalPlayerOptions();
        options.downloadDirectory = folder.path();
        options.audioOutput = false;

        tk::Engine engine;
        VelvoPlugin::registerWith(engine.registrarForPlugin(QStringLiteral("VelvoPlugin")));

        QWidget window;
        window.resize(960, 600);
        tk::Navigator* navigator = &showAppRoot(window);

        QWidget bareWindow;
        bareWindow.resize(640, 360);
        bareWindow.show();
        const tk::EncodableValue arguments = tk::EncodableMap{
            {"videoUrl", playlist}, {"isDownloaded", "1"}, {"title", ""}, {"delay", "2.5"}, {"referer", ""}};

        (void)bareFirstFrame(engine, bareWindow, arguments);
        (void)screenFirstFrame(*navigator, playlist);
        const auto [bare, screen] = bestOfInTurn(
            kRuns, [&] { return bareFirstFrame(engine, bareWindow, arguments); },
            [&] { return screenFirstFrame(*navigator, playlist); });
        std::printf("bare native view to its first frame:     %.1f ms (best of %d)\n", double(bare) / 1e6, kRuns);
        std::printf("native player screen to its first frame: %.1f ms (best of %d)\n", double(screen) / 1e6, kRuns);
        printRatio(Ratio::of(screen, bare), 1.3, 3);
    });
}
