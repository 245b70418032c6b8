#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class AVPlayerController;

// The native picture of a live stream. This desktop build has no native
// stream player: it shows "AVPlayer only supported on iOS" in white on black,
// binds nothing to the controller and never reports ready.
class AVPlayerView final : public QWidget {
    Q_OBJECT

public:
    struct Properties {
        QString url;
        bool seekable = false;
        bool liveOnly = true;
        AVPlayerController* controller = nullptr;
        std::function<void()> onReady;
        std::function<void(const QString& error)> onError;
    };

    explicit AVPlayerView(Properties properties, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(AVPlayerView)

private:
    Properties m_properties;
};
