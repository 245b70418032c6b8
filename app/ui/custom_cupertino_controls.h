#pragma once

#include "platform/player/video_controller.h"

#include <QColor>
#include <QWidget>

#include <memory>
#include <optional>

class OpacityFade;
class QLabel;
class QToolButton;
class VideoProgressBar;

namespace player {
class VideoPlayerHost;
}

namespace tk {
class CircularProgressIndicator;
class Timer;
} // namespace tk

// The app's own controls over a player with controls: a top bar (full
// screen, mute), a bottom bar (play/pause, position, progress, remaining time,
// speed, options), a centre play button and a buffering spinner. A tap shows
// or hides them, pointer movement shows them, and they hide 3 seconds after
// the last interaction; a double tap on the left or right half asks the seek
// overlay for a 10-second jump (OnPlayerControlsBloc). The bars are
// translucent in the background colour; a video error replaces everything by
// the host's error view, or an exclamation mark.
class CustomCupertinoControls final : public QWidget {
    Q_OBJECT

public:
    struct Settings {
        QColor backgroundColor = Qt::gray;
        QColor iconColor = Qt::white;
        bool showPlayButton = true;
    };

    CustomCupertinoControls(player::VideoPlayerHost& host, Settings settings, QWidget* parent = nullptr);
    ~CustomCupertinoControls() override;
    Q_DISABLE_COPY_MOVE(CustomCupertinoControls)

    // What tests and the screenshots look at.
    [[nodiscard]] bool isBufferingIndicatorShown() const { return m_showBuffering; }
    [[nodiscard]] QWidget* topBar() const { return m_topBar; }
    [[nodiscard]] QWidget* bottomBar() const { return m_bottomBar; }
    [[nodiscard]] QToolButton* expandButton() const { return m_expand; }
    [[nodiscard]] QToolButton* muteButton() const { return m_mute; }
    [[nodiscard]] QToolButton* playPauseButton() const { return m_playPause; }
    [[nodiscard]] QToolButton* centrePlayButton() const { return m_centrePlay; }
    [[nodiscard]] QToolButton* speedButton() const { return m_speed; }
    [[nodiscard]] QToolButton* optionsButton() const { return m_options; }
    [[nodiscard]] QLabel* positionLabel() const { return m_position; }
    [[nodiscard]] QLabel* remainingLabel() const { return m_remaining; }
    [[nodiscard]] QLabel* liveLabel() const { return m_live; }
    [[nodiscard]] VideoProgressBar* progressBar() const { return m_progress; }
    [[nodiscard]] QWidget* errorView() const { return m_errorView; }
    // The bars' opacity now, 0 (hidden) to 1.
    [[nodiscard]] double barsOpacity() const;

protected:
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildBars();
    void updateState(const player::VideoPlayerValue& value);
    void redraw();
    void showError(const QString& error);
    void applyVisibility(bool hidden);
    void layOutBars();
    [[nodiscard]] bool isLandscape() const;

    void startHideTimer();
    void cancelAndRestartTimer();
    void hitAreaTapped();
    void playPause();
    void onExpandCollapse();
    void toggleMute();
    void openSpeedSheet();
    void openOptions();

    player::VideoPlayerHost& m_host;
    Settings m_settings;
    player::VideoPlayerValue m_latest;
    std::optional<double> m_latestVolume;
    bool m_dragging = false;
    bool m_showBuffering = false;

    QWidget* m_topBar = nullptr;
    QWidget* m_expandBox = nullptr;
    QWidget* m_muteBox = nullptr;
    QToolButton* m_expand = nullptr;
    QToolButton* m_mute = nullptr;
    QWidget* m_bottomBar = nullptr;
    QToolButton* m_playPause = nullptr;
    QLabel* m_position = nullptr;
    VideoProgressBar* m_progress = nullptr;
    QLabel* m_remaining = nullptr;
    QLabel* m_live = nullptr;
    QToolButton* m_speed = nullptr;
    QToolButton* m_options = nullptr;
    QToolButton* m_centrePlay = nullptr;
    tk::CircularProgressIndicator* m_spinner = nullptr;
    QWidget* m_errorView = nullptr;
    std::unique_ptr<OpacityFade> m_topFade;
    std::unique_ptr<OpacityFade> m_bottomFade;

    std::unique_ptr<tk::Timer> m_hideTimer;
    std::unique_ptr<tk::Timer> m_expandCollapseTimer;
    std::unique_ptr<tk::Timer> m_initTimer;
    std::unique_ptr<tk::Timer> m_bufferingDisplayTimer;
    // A single tap waits out the double-tap window, so a double tap is not
    // also two taps.
    std::unique_ptr<tk::Timer> m_tapTimer;
    tk::Subscription m_subscription;
};
