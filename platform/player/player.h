#pragma once

#include "platform/player/media_resource.h"
#include "platform/player/player_options.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct mpv_handle;
struct mpv_event_property;

namespace player {

// One media player: a libmpv instance (FFmpeg beneath it) of its own, so its
// options and request headers are its alone. It is made with the process-wide
// options and safe defaults (no scripts, no configuration files, no
// downloader helpers, TLS certificates verified, only the protocols a stream
// of its kind needs). Decoding runs on libmpv's threads; everything here runs
// on the UI thread, and libmpv's events reach it as queued calls.
class Player final : public QObject {
    Q_OBJECT

public:
    enum class State { idle, playing, paused, seeking, finished };
    // Whether the seek reached its time; false when a later seek, a new file
    // or the player's end cut it short.
    using SeekCompletion = std::function<void(bool finished)>;

    // Throws std::runtime_error when libmpv cannot be set up.
    explicit Player(QObject* parent = nullptr);
    // A player whose video goes to `videoOutput` rather than where the
    // process's options send it.
    explicit Player(VideoOutput videoOutput, QObject* parent = nullptr);
    ~Player() override;
    Q_DISABLE_COPY_MOVE(Player)

    // Starts loading `resource`; the reason when it is refused (see
    // mediaResourceRefusal), and then nothing is loaded.
    [[nodiscard]] std::optional<QString> load(const MediaResource& resource);

    void play();
    void pause();
    // Whatever showed this player has gone out of sight (its window was
    // minimised or hidden, or the application was): pauses, unless the player
    // was made with background play on.
    void leaveForeground();
    // Seconds; 0 until playback has started.
    [[nodiscard]] double currentTime() const;
    // Seconds; 0 until the media is open and its length known.
    [[nodiscard]] double duration() const { return m_duration; }
    // idle until playback has started.
    [[nodiscard]] State state() const;
    // Seeks to `seconds`; `completion` runs on the UI thread once playback
    // has restarted there (or the seek was cut short).
    void seek(double seconds, SeekCompletion completion);

    // What libmpv last reported, observed rather than read, so none of these
    // waits on libmpv (see m_playbackStarted).
    struct Observed {
        // Seconds; 0 until playback has started.
        double position = 0.0;
        // Seconds of media buffered ahead, from the position.
        double bufferedAhead = 0.0;
        // Paused to fill the cache (the network is slower than playback).
        bool waitingForData = false;
        bool paused = false;
        bool atEnd = false;
        // 0 to 100.
        double volume = 100.0;
        double speed = 1.0;
    };
    [[nodiscard]] const Observed& observed() const { return m_observed; }
    // 0 to 100, clamped.
    void setVolume(double volume);
    // Clamped to libmpv's range, 0.01 to 100.
    void setSpeed(double speed);

    // The current value of a libmpv option, as text ("" when unknown): lets
    // callers check what the player was set up with.
    [[nodiscard]] QString optionValue(const QString& name) const;

    // For the video surfaces, which attach their renderer to it.
    [[nodiscard]] mpv_handle* handle() const { return m_handle; }

Q_SIGNALS:
    // The media is open; its duration follows with stateChanged.
    void fileLoaded();
    void stateChanged();
    // The media could not be opened or broke off while playing; `reason` is
    // libmpv's.
    void failed(const QString& reason);

private:
    void applyProcessOptions(VideoOutput videoOutput);
    void applyResourceOptions(const MediaResource& resource);
    void drainEvents();
    void finishSeeks(bool finished);
    void storeObserved(const mpv_event_property& change);
    [[nodiscard]] bool flag(const char* property) const;

    mpv_handle* m_handle = nullptr;
    const bool m_backgroundPlay;
    // Until the first frame is out, libmpv's video output waits on the UI
    // thread, which renders: a synchronous property read from here would
    // stall both until libmpv times out. So nothing is read synchronously
    // before playback has (re)started, and the duration is observed.
    bool m_playbackStarted = false;
    double m_duration = 0.0;
    Observed m_observed;
    // Seeks sent and not yet completed, by the id of their command.
    struct PendingSeek;
    std::vector<std::unique_ptr<PendingSeek>> m_seeks;
    quint64 m_nextSeekId = 1;
    // Set while a queued drain is on its way, so libmpv's wake-ups never pile up.
    std::shared_ptr<std::atomic_bool> m_drainQueued;
};

} // namespace player
