#pragma once

#include "toolkit/bloc/listener_list.h"
#include "toolkit/bloc/subscription.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <functional>
#include <utility>

class QWidget;

namespace player {

// What a video controller plays: a network address (or a file of the download
// folder) and the request headers every request of its stream carries. Audio
// only (a voice note) it has no picture: its media opens at once, with no
// video output, and its view shows nothing.
struct VideoSource {
    QUrl url;
    QList<std::pair<QString, QString>> headers;
    bool audioOnly = false;
};

// Where a video stands, as its controls show it. Times are in seconds.
struct VideoPlayerValue {
    double position = 0.0;
    double duration = 0.0;
    // The end of what is buffered ahead of the position.
    double buffered = 0.0;
    bool isPlaying = false;
    bool isBuffering = false;
    bool isInitialized = false;
    // 0 (silent) to 1 (full).
    double volume = 1.0;
    double playbackSpeed = 1.0;
    // Why the video cannot play; empty while it can.
    QString errorDescription;

    [[nodiscard]] bool hasError() const { return !errorDescription.isEmpty(); }
    // At or past the end of a video of at least a second; a shorter one
    // never counts as finished.
    [[nodiscard]] bool isFinished() const { return duration >= 1.0 && position >= duration; }

    friend bool operator==(const VideoPlayerValue&, const VideoPlayerValue&) = default;
};

// One video: its player, its picture and its value, which listeners follow.
// Everything runs on the UI thread. Subclasses drive a real player or stand
// in for one in tests; they report through setValue().
class VideoController {
public:
    using Listener = std::function<void(const VideoPlayerValue&)>;

    explicit VideoController(VideoSource source) : m_source(std::move(source)) {}
    virtual ~VideoController() = default;
    VideoController(const VideoController&) = delete;
    VideoController& operator=(const VideoController&) = delete;

    [[nodiscard]] const VideoSource& source() const { return m_source; }
    [[nodiscard]] const VideoPlayerValue& value() const { return m_value; }

    // Called with every new value until the subscription goes.
    [[nodiscard]] tk::Subscription addListener(Listener listener) { return m_listeners.add(std::move(listener)); }

    // Opens the media. Completes once it is open (a file's length is known
    // by then, a stream's may follow); throws
    // std::runtime_error with the reason when it cannot be opened (the value
    // then carries the same reason). A second call waits for the first.
    QCoro::Task<> initialize();
    // Opens the media if need be, then plays; a failure to open leaves the
    // video stopped, its reason in the value. A controller destroyed meanwhile
    // is never touched again.
    void initializeAndPlay();
    virtual void play() = 0;
    virtual void pause() = 0;
    // Clamped to the video's length once it is known.
    virtual void seekTo(double seconds) = 0;
    // Clamped to 0..1.
    virtual void setVolume(double volume) = 0;
    virtual void setPlaybackSpeed(double speed) = 0;
    // Stops the video and frees its player; the controller is idle afterwards
    // and may be destroyed. Idempotent.
    virtual void release() = 0;

    // The picture, a new widget under `parent`; one per controller. A real
    // player draws its frames there only while it is on screen, and over
    // OpenGL it opens the media only once the picture has been shown.
    [[nodiscard]] virtual QWidget* makeView(QWidget* parent) = 0;

protected:
    // Starts opening the media; the subclass reports with setValue().
    virtual void startInitialize() = 0;
    // Stores `value` and tells the listeners when it changed.
    void setValue(const VideoPlayerValue& value);

private:
    VideoSource m_source;
    VideoPlayerValue m_value;
    tk::ListenerList<VideoPlayerValue> m_listeners;
    bool m_initializeStarted = false;
};

} // namespace player
