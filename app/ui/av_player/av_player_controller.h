#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <optional>

// The command channel of one native stream player; the native side owns it.
class AVPlayerChannel {
public:
    virtual ~AVPlayerChannel() = default;
    virtual void invokeMethod(const QString& method, const QVariantMap& arguments) = 0;
};

// Where a live stream stands, as its native player reports it. Seconds.
struct AVPlayerValue {
    bool initialised = false;
    bool playing = false;
    double position = 0;
    double duration = 0;
    // The earliest position a jump may reach, and the live point.
    double seekableStart = 0;
    double liveEdge = 0;
    std::optional<QString> error;

    friend bool operator==(const AVPlayerValue&, const AVPlayerValue&) = default;
};

// The state and commands of one live-stream player. Until a native player
// binds its channel every command does nothing; this desktop build has no
// native stream player, so none ever binds here.
class AVPlayerController final : public QObject {
    Q_OBJECT

public:
    AVPlayerController() = default;
    Q_DISABLE_COPY_MOVE(AVPlayerController)

    [[nodiscard]] const AVPlayerValue& value() const { return m_value; }
    // The stream may be rewound; jumps are sent only then.
    bool seekable = false;
    // A live stream without rewind: times measure against the live edge.
    bool liveOnly = true;

    // For a native player: binds (or, with null, unbinds) its channel, not
    // owned, and reports its state.
    void bindChannel(AVPlayerChannel* channel) { m_channel = channel; }
    [[nodiscard]] bool hasChannel() const { return m_channel != nullptr; }
    void report(const AVPlayerValue& value);

    void play();
    void pause();
    void seekTo(double seconds);
    void jumpToLive();
    // Unbinds the channel and drops every listener.
    void dispose();

Q_SIGNALS:
    void changed();
    void positionChanged(double position);
    // The playing state stream.
    void playingStateChanged(bool playing);
    // The error stream: each error, or none once it is gone.
    void errorChanged(const std::optional<QString>& error);

private:
    void setPlaying(bool playing);

    AVPlayerChannel* m_channel = nullptr;
    AVPlayerValue m_value;
};
