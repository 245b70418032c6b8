#pragma once

#include "platform/player/system_ui.h"
#include "platform/player/video_controller.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <chrono>
#include <functional>
#include <optional>

namespace player {

class VideoPlayerHost;

// One entry of a player's options sheet.
struct VideoOption {
    QString title;
    // A Material icon code point; 0 for none.
    char32_t iconGlyph = 0;
    // Runs with the sheet's widget as its context; the sheet stays open.
    std::function<void(QWidget* sheet)> onTap;
};

struct VideoPlayerHostSettings {
    bool autoPlay = false;
    // Opens the media as soon as the host exists (else the controls do, on play).
    bool autoInitialize = false;
    // Seconds; sought once the media is open.
    std::optional<double> startAt;
    // Width over height of the picture.
    double aspectRatio = 16.0 / 9.0;
    // Buffering shorter than this shows no spinner; 0 shows it at once.
    std::chrono::milliseconds progressIndicatorDelay{0};
    bool allowPlaybackSpeedChanging = true;
    QList<double> playbackSpeeds{0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0};
    bool allowFullScreen = true;
    bool isLive = false;
    // The standard controls' colours.
    QColor controlsBackground{0, 0, 0, 140};
    QColor iconColor = Qt::white;
    bool showPlayButton = true;
    // Makes the controls drawn over the picture; the standard ones when empty.
    std::function<QWidget*(VideoPlayerHost& host, QWidget* parent)> customControls;
    // Extra entries of the options sheet, after the player's own.
    std::function<QList<VideoOption>()> additionalOptions;
    // Shows the options itself instead of the standard sheet.
    std::function<void(QWidget* context, QList<VideoOption> options)> optionsBuilder;
    // What a video error shows in place of the controls; the error text when empty.
    std::function<QWidget*(const QString& error, QWidget* parent)> errorBuilder;
    QList<DeviceOrientation> orientationsOnEnterFullScreen{DeviceOrientation::landscapeLeft,
                                                           DeviceOrientation::landscapeRight};
    QList<DeviceOrientation> orientationsAfterFullScreen{DeviceOrientation::portraitUp, DeviceOrientation::portraitDown,
                                                         DeviceOrientation::landscapeLeft,
                                                         DeviceOrientation::landscapeRight};
    // Puts the window into full screen and out of it; by default the window's own.
    std::function<void(QWidget* window, bool fullScreen)> setWindowFullScreen;
};

// A player with controls: the controller's picture at its aspect ratio,
// centred on black, with the standard or custom controls over it, an options
// sheet and full screen (the picture and controls then cover the window;
// Escape leaves full screen only, never the page).
// The host neither owns nor releases its controller.
class VideoPlayerHost final : public QWidget {
    Q_OBJECT

public:
    VideoPlayerHost(VideoController& controller, VideoPlayerHostSettings settings, QWidget* parent = nullptr);
    ~VideoPlayerHost() override;
    Q_DISABLE_COPY_MOVE(VideoPlayerHost)

    [[nodiscard]] VideoController& controller() const { return m_controller; }
    [[nodiscard]] const VideoPlayerHostSettings& settings() const { return m_settings; }

    // Shared by the controls and the host: true while the controls are hidden.
    [[nodiscard]] bool controlsHidden() const { return m_controlsHidden; }
    void setControlsHidden(bool hidden);

    [[nodiscard]] bool isFullScreen() const { return m_fullScreen; }
    void enterFullScreen();
    void exitFullScreen();
    void toggleFullScreen();

    // The options sheet's entries: the playback speed when speeds may change,
    // then the additional options.
    [[nodiscard]] QList<VideoOption> options();
    // The options builder's sheet, or the standard one at the pointer.
    void showOptions();
    // The standard speed sheet; the chosen speed goes to the controller.
    void showSpeedSheet(QWidget* context);

    // The picture and the controls over it.
    [[nodiscard]] QWidget* picture() const { return m_picture; }
    [[nodiscard]] QWidget* controls() const { return m_controls; }

Q_SIGNALS:
    void controlsHiddenChanged(bool hidden);
    void fullScreenChanged(bool fullScreen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QCoro::Task<> openMedia();
    void layOutStage();
    // Escape pressed on a widget of the window full screen was entered in.
    [[nodiscard]] bool isEscapeInFullScreenWindow(QObject* watched, QEvent* event) const;

    VideoController& m_controller;
    VideoPlayerHostSettings m_settings;
    // The picture and the controls; in full screen it covers the window.
    QWidget* m_stage;
    QWidget* m_picture;
    QWidget* m_controls;
    bool m_controlsHidden = true;
    bool m_fullScreen = false;
    QPointer<QWidget> m_fullScreenWindow;
};

} // namespace player
