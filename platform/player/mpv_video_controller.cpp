/*
 * Puts one Player behind the VideoController interface. startInitialize checks the source and
 * makes a paused player; makeView makes the picture. These two may come in either order, and
 * whichever finds the other's half in place attaches the renderer, whose ready callback loads the
 * media. The player's signals then lead to refresh, which turns its observations into one
 * VideoPlayerValue, while errors go through fail. Commands do nothing while there is no player,
 * before initialising as after release.
 */
#include "platform/player/mpv_video_controller.h"

#include "platform/player/media_resource.h"
#include "platform/player/player.h"
#include "platform/player/video_surface.h"

#include <QWidget>

#include <algorithm>
#include <stdexcept>

namespace player {
namespace {

MediaResource resourceOf(const VideoSource& source)
{
    MediaResource resource{source.url, {}, source.url.fileName()};
    resource.options.headers = source.headers;
    return resource;
}

} // namespace

// A controller's picture: its video surface, filling it. Going away, it takes
// the renderer back from the player, which plays on unseen.
class VideoPicture final : public QWidget {
public:
    explicit VideoPicture(QWidget* parent) : QWidget(parent), m_surface(makeVideoSurface(this))
    {
        setAutoFillBackground(true);
        QPalette black = palette();
        black.setColor(QPalette::Window, Qt::black);
        setPalette(black);
    }
    ~VideoPicture() override { m_surface->detach(); }
    Q_DISABLE_COPY_MOVE(VideoPicture)

    [[nodiscard]] VideoSurface& surface() { return *m_surface; }

protected:
    // There is no layout, so the surface gets its size by hand here.
    void resizeEvent(QResizeEvent*) override { m_surface->widget()->setGeometry(rect()); }

private:
    // The surface's widget is also a child of this one. As a member it is destroyed before the
    // QWidget base deletes its children, and so is not deleted twice.
    std::unique_ptr<VideoSurface> m_surface;
};

MpvVideoController::MpvVideoController(VideoSource source) : VideoController(std::move(source))
{}

MpvVideoController::~MpvVideoController()
{
    release();
}

void MpvVideoController::startInitialize()
{
    // Player::load makes the same check, but asking first means a refused source never costs a
    // libmpv instance.
    if (auto refusal = mediaResourceRefusal(resourceOf(source()), globalPlayerOptions().downloadDirectory)) {
        fail(*refusal);
        return;
    }
    try {
        m_player = std::make_unique<Player>(videoOutput());
    } catch (const std::runtime_error& failure) {
        fail(QString::fromUtf8(failure.what()));
        return;
    }
    // The controls decide when to play.
    m_player->pause();
    // The player is sender and context at once, so these connections end with it and cannot
    // outlive the controller that owns it.
    QObject::connect(m_player.get(), &Player::fileLoaded, m_player.get(), [this] {
        m_loaded = true;
        refresh();
    });
    QObject::connect(m_player.get(), &Player::stateChanged, m_player.get(), [this] { refresh(); });
    QObject::connect(m_player.get(), &Player::failed, m_player.get(), [this](const QString& reason) { fail(reason); });
    // Without video output nothing draws, so nothing needs waiting for.
    if (videoOutput() == VideoOutput::none) {
        if (auto refusal = m_player->load(resourceOf(source())))
            fail(*refusal);
    } else if (m_picture) {
        attachAndLoad();
    }
}

VideoOutput MpvVideoController::videoOutput() const
{
    return source().audioOnly ? VideoOutput::none : globalPlayerOptions().videoOutput;
}

void MpvVideoController::attachAndLoad()
{
    m_picture->surface().attach(*m_player, [this] {
        if (!m_player)
            return;
        if (auto refusal = m_player->load(resourceOf(source())))
            fail(*refusal);
    });
}

void MpvVideoController::refresh()
{
    if (!m_player)
        return;
    const Player::Observed& observed = m_player->observed();
    // Starting from the current value keeps the fields not set below, such as an errorDescription
    // left by fail.
    VideoPlayerValue next = value();
    next.isInitialized = m_loaded;
    next.duration = m_player->duration();
    // A duration of 0 means unknown and must not pull the position down to 0: at 61.2 s the result
    // is 60 for a length of 60, but 61.2 for a length of 0.
    next.position = std::min(observed.position, next.duration > 0 ? next.duration : observed.position);
    // At the end libmpv keeps the last frame's time, a frame short of the length.
    if (observed.atEnd && next.duration > 0)
        next.position = next.duration;
    // At 50 s with 20 s ahead in a 60 s video this gives 60, not 70. With the length unknown it
    // gives 50, the position itself.
    next.buffered = std::min(next.position + observed.bufferedAhead, std::max(next.duration, next.position));
    // The observed flags start out false, so m_loaded is what keeps this false until a file is
    // open.
    next.isPlaying = m_loaded && !observed.paused && !observed.atEnd;
    next.isBuffering = observed.waitingForData;
    next.volume = observed.volume / 100.0;
    next.playbackSpeed = observed.speed;
    setValue(next);
}

void MpvVideoController::fail(const QString& reason)
{
    VideoPlayerValue next = value();
    next.errorDescription = reason.isEmpty() ? QStringLiteral("the video could not be played") : reason;
    next.isPlaying = false;
    next.isBuffering = false;
    setValue(next);
}

void MpvVideoController::play()
{
    if (!m_player)
        return;
    // A finished video plays again from its start, as a tap on play expects.
    if (m_player->observed().atEnd)
        m_player->seek(0, [](bool) {});
    m_player->play();
}

void MpvVideoController::pause()
{
    if (m_player)
        m_player->pause();
}

void MpvVideoController::seekTo(double seconds)
{
    if (!m_player)
        return;
    // For a length of 60, 75 becomes 60 and -5 becomes 0. With the length unknown the upper bound
    // is the request itself, so 75 stays 75; the inner max keeps that bound from falling below 0,
    // which std::clamp does not allow.
    const double duration = m_player->duration();
    m_player->seek(std::clamp(seconds, 0.0, duration > 0 ? duration : std::max(seconds, 0.0)), [](bool) {});
}

void MpvVideoController::setVolume(double volume)
{
    if (m_player)
        m_player->setVolume(std::clamp(volume, 0.0, 1.0) * 100.0);
}

void MpvVideoController::setPlaybackSpeed(double speed)
{
    if (m_player)
        m_player->setSpeed(speed);
}

void MpvVideoController::release()
{
    // A second call, such as the destructor's after an explicit release, ends here and reports
    // nothing.
    if (!m_player)
        return;
    // The renderer goes before its player.
    if (m_picture)
        m_picture->surface().detach();
    m_player.reset();
    VideoPlayerValue idle = value();
    idle.isPlaying = false;
    idle.isBuffering = false;
    setValue(idle);
}

QWidget* MpvVideoController::makeView(QWidget* parent)
{
    // A flag of its own, because m_picture goes null when the view is deleted and is never set for
    // audio alone.
    if (m_madePicture)
        throw std::logic_error("a video controller has one view");
    m_madePicture = true;
    if (source().audioOnly)
        return new QWidget(parent);
    m_picture = new VideoPicture(parent);
    // Without video output startInitialize has loaded the media already, and attaching would load
    // it again.
    if (m_player && !m_loaded && videoOutput() != VideoOutput::none)
        attachAndLoad();
    return m_picture;
}

} // namespace player
