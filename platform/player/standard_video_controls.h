#pragma once

#include "platform/player/video_controller.h"

#include <QWidget>

#include <memory>

class QLabel;
class QSlider;
class QToolButton;

namespace tk {
class Timer;
}

namespace player {

class VideoPlayerHost;

// The host's own controls: a bottom bar (play/pause, position, progress,
// remaining time, options, full screen), a centre play button while paused and
// a buffering spinner. A tap shows or hides them; they hide 3 seconds after the
// last tap while the video plays. A video error replaces them by the host's
// error view.
class StandardVideoControls final : public QWidget {
    Q_OBJECT

public:
    StandardVideoControls(VideoPlayerHost& host, QWidget* parent);
    ~StandardVideoControls() override;
    Q_DISABLE_COPY_MOVE(StandardVideoControls)

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void update(const VideoPlayerValue& value);
    void showError(const QString& error);
    void playPause();
    void restartHideTimer();

    VideoPlayerHost& m_host;
    QWidget* m_bar;
    QToolButton* m_playPause;
    QToolButton* m_centrePlay;
    QLabel* m_position;
    QSlider* m_progress;
    QLabel* m_remaining;
    QToolButton* m_options;
    QToolButton* m_fullScreen;
    QLabel* m_spinner;
    QWidget* m_errorView = nullptr;
    std::unique_ptr<tk::Timer> m_hideTimer;
    std::unique_ptr<tk::Timer> m_bufferingTimer;
    tk::Subscription m_subscription;
};

} // namespace player
