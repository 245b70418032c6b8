#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class AVPlayerController;
class AVPlayerControls;

// A live stream in the player the live screens place in a 16:9 box: the
// native picture, the watermark, the app's controls once the player is ready
// and, in full screen only, the screen's overlays (the poll and chat panels).
class AVPlayerWidget final : public QWidget {
    Q_OBJECT

public:
    struct Properties {
        QString url;
        bool seekable = false;
        bool liveOnly = true;
        std::function<void()> onReady;
        std::function<void(const QString& error)> onError;
        std::function<void(bool fullScreen)> onFullScreenChanged;
        // Taken over; shown over the player in full screen.
        QList<QWidget*> overlays;
    };

    explicit AVPlayerWidget(Properties properties, QWidget* parent = nullptr);
    ~AVPlayerWidget() override;
    Q_DISABLE_COPY_MOVE(AVPlayerWidget)

    [[nodiscard]] AVPlayerController& controller() const { return *m_controller; }
    [[nodiscard]] bool isReady() const { return m_ready; }
    [[nodiscard]] bool isFullScreen() const { return m_fullScreen; }
    // Null until ready.
    [[nodiscard]] AVPlayerControls* controls() const { return m_controls; }

    // The view's ready signal: the controls come and playback starts.
    void onPlayerReady();
    void toggleFullScreen();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showControls();
    void layOut();

    Properties m_properties;
    std::unique_ptr<AVPlayerController> m_controller;
    QWidget* m_view;
    QPointer<AVPlayerControls> m_controls;
    bool m_ready = false;
    bool m_fullScreen = false;
};
