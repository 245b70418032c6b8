#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class AVPlayerController;
class AVProgressBar;
class Debouncer;
class QLabel;
class QPushButton;

namespace tk {
class Timer;
}

// The app's own controls over a live stream: full screen at the top right,
// 10-second jumps and play/pause in the centre, and at the bottom the
// progress bar of a stream that may be rewound, the time (or a "LIVE" badge)
// and "GO LIVE" once more than 10 seconds behind the live point. Jump taps
// add up and go as one seek 800 ms after the last, with a preview of the
// target meanwhile. The controls hide 3 seconds after the last interaction.
class AVPlayerControls final : public QWidget {
    Q_OBJECT

public:
    struct Properties {
        AVPlayerController* controller = nullptr;
        bool seekable = false;
        // AVPlayerWidget's full-screen toggle.
        std::function<void()> toggleFullScreen;
        bool isFullScreen = false;
        // Called with the new full-screen state after the toggle.
        std::function<void(bool fullScreen)> onFullScreenChanged;
    };

    explicit AVPlayerControls(Properties properties, QWidget* parent = nullptr);
    ~AVPlayerControls() override;
    Q_DISABLE_COPY_MOVE(AVPlayerControls)

    [[nodiscard]] bool controlsVisible() const { return m_controlsVisible; }
    [[nodiscard]] int pendingJump() const { return m_pendingJump; }
    [[nodiscard]] bool seekPreviewVisible() const { return m_previewVisible && m_pendingJump != 0; }
    // Where a jump would land now: the position plus the pending jump, kept
    // between the seekable start and the live edge.
    [[nodiscard]] double jumpTarget() const;

    // A tap on a jump button, -10 or +10 seconds.
    void handleSeekTap(int delta);

    // 75 seconds read 01:15, 3725 read 01:02:05.
    [[nodiscard]] static QString formatTime(double seconds);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void startHideTimer();
    void showControlsTemporarily();
    void togglePlay();
    void refresh();
    void layOut();
    [[nodiscard]] double shownPosition() const;
    [[nodiscard]] double total() const;

    Properties m_properties;
    QPointer<AVPlayerController> m_controller;
    bool m_controlsVisible = true;
    std::unique_ptr<tk::Timer> m_hideTimer;
    bool m_dragging = false;
    double m_dragPosition = 0;
    int m_pendingJump = 0;
    bool m_previewVisible = false;
    std::unique_ptr<tk::Timer> m_previewTimer;
    std::unique_ptr<Debouncer> m_seekDebouncer;

    QWidget* m_errorOverlay;
    QLabel* m_errorText;
    QWidget* m_overlay;
    QWidget* m_spinner;
    QWidget* m_centreRow;
    QPushButton* m_centrePlay;
    QPushButton* m_bottomPlay;
    AVProgressBar* m_progress;
    QLabel* m_time;
    QLabel* m_liveBadge;
    QPushButton* m_goLive;
    QWidget* m_preview;
    QLabel* m_previewSymbol;
    QLabel* m_previewJump;
    QLabel* m_previewTarget;
};
