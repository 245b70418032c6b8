#pragma once

#include "app/config/flavor_config.h"
#include "app/storage/shared_store.h"
#include "platform/player/mpv_video_controller.h"
#include "platform/player/player.h"
#include "platform/player/player_options.h"
#include "platform/player/video_controller_factory.h"
#include "platform/player/video_surface.h"

#include <QCoreApplication>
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
// loaded once the surface is ready (its requests carrying `options`), opened
// paused and played once open (as the app's video controller and its host
// do); a refused stream decodes nothing, which the wait reports.
inline void bare(QWidget& window, const QUrl& media, const player::PlayerOptions& options = {})
{
    auto* area = new QWidget(&window);
    area->setGeometry(window.rect());
    area->show();
    std::unique_ptr<player::VideoSurface> surface = player::makeVideoSurface(area);
    surface->widget()->setGeometry(area->rect());
    surface->widget()->show();
    player::Player bare;
    bare.pause();
    QObject::connect(&bare, &player::Player::fileLoaded, &bare, [&] { bare.play(); });
    surface->attach(bare, [&] { (void)bare.load({.url = media, .options = options, .name = QString()}); });
    waitFor(bare);
    surface->detach();
    // The surface is a widget of the area: it goes first.
    surface.reset();
    delete area;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
