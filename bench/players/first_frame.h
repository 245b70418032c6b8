#pragma once

#include "app/config/flavor_config.h"
#include "app/storage/shared_store.h"
#include "bench/players/app_root_window.h"
#include "platform/player/mpv_video_controller.h"
#include "platform/player/player.h"
#include "platform/player/player_options.h"
#include "platform/player/video_controller_factory.h"
#include "platform/player/video_surface.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <memory>
#include <stdexcept>

// What the player benchmarks count: a player's first playback (re)start,
// which libmpv reports once a frame is decoded and handed to the output.
namespace first_frame {

inline constexpr int kTimeoutMs = 30'000;

// Runs the event loop until `player` has decoded its first frame.
inline void waitFor(player::Player& player)
{
    QEventLoop loop;
    bool started = player.state() != player::Player::State::idle;
    QObject::connect(&player, &player::Player::stateChanged, &loop, [&] {
        if (player.state() != player::Player::State::idle) {
            started = true;
            loop.quit();
        }
    });
    QTimer::singleShot(kTimeoutMs, &loop, &QEventLoop::quit);
    if (!started)
        loop.exec();
    if (!started)
        throw std::runtime_error("no frame was decoded in time");
}

// The bare player: a Player and a video surface covering `window`, the media
// loaded once the surface is ready (its requests carrying `options`, under
// the name the app's video controller gives it), opened paused and played
// once open (as the app's video controller and its host do); a refused
// stream decodes nothing, which the wait reports. Returns the nanoseconds to
// its first frame; the player and its surface are gone when it returns.
inline qint64 bare(QWidget& window, const QUrl& media, const player::PlayerOptions& options = {})
{
    QElapsedTimer timer;
    timer.start();
    auto* area = new QWidget(&window);
    area->setGeometry(window.rect());
    area->show();
    std::unique_ptr<player::VideoSurface> surface = player::makeVideoSurface(area);
    surface->widget()->setGeometry(area->rect());
    surface->widget()->show();
    player::Player bare;
    bare.pause();
    QObject::connect(&bare, &player::Player::fileLoaded, &bare, [&] { bare.play(); });
    surface->attach(bare, [&] { (void)bare.load({.url = media, .options = options, .name = media.fileName()}); });
    waitFor(bare);
    const qint64 elapsed = timer.nsecsElapsed();
    surface->detach();
    // The surface is a widget of the area: it goes first.
    surface.reset();
    delete area;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return elapsed;
}

// A player screen, made by `make` and pushed on `navigator` (the app's root,
// with its controllers, as showAppRoot makes it), to the first frame of the
// player that `playerOf(screen)` finds in it (null: it made none), after
// which `atFirstFrame(screen)` may look at it. Returns the nanoseconds from
// the making to that frame; the screen is popped and deleted when it returns.
template<typename Make, typename PlayerOf, typename AtFirstFrame = void (*)(const QWidget&)>
qint64 screen(
    tk::Navigator& navigator, Make make, PlayerOf playerOf, AtFirstFrame atFirstFrame = [](const QWidget&) {})
{
    QElapsedTimer timer;
    timer.start();
    auto* screen = make();
    (void)navigator.push(tk::pageRoute(screen));
    player::Player* player = playerOf(*screen);
    if (!player)
        throw std::runtime_error("the screen made no player");
    waitFor(*player);
    const qint64 elapsed = timer.nsecsElapsed();
    atFirstFrame(*screen);
    popUntilGone(navigator, screen);
    return elapsed;
}

// The libmpv player behind `controller`, or null when it has none.
inline player::Player* playerOf(player::VideoController* controller)
{
    auto* mpv = dynamic_cast<player::MpvVideoController*>(controller);
    return mpv ? mpv->player() : nullptr;
}

// The size of the video surface in `screen`: what a bare player's surface
// is given to draw the same pictures.
inline QSize surfaceSize(const QWidget& screen)
{
    for (QWidget* widget : screen.findChildren<QWidget*>()) {
        if (dynamic_cast<player::VideoSurface*>(widget))
            return widget->size();
    }
    throw std::runtime_error("the screen has no video surface");
}

// The app's players on libmpv, silent, with the store, the download folder
// (which may hold local media) and the flavor in `folder`.
inline void useMpvPlayers(const QString& folder)
{
    SharedStore::useFileForTesting(folder + QStringLiteral("/preferences.sqlite"));
    (void)FlavorConfig::create({});
    player::GlobalPlayerOptions& options = player::globalPlayerOptions();
    options.downloadDirectory = folder;
    options.audioOutput = false;
    player::setVideoControllerFactory(
        [](const player::VideoSource& source) { return std::make_unique<player::MpvVideoController>(source); });
}

} // namespace first_frame
