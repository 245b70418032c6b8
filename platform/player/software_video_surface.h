#pragma once

#include "platform/player/video_surface.h"

#include <QImage>
#include <QWidget>

struct mpv_render_context;

namespace player {

// libmpv's software renderer drawing into an image the widget paints. Slow
// for large frames, but needs no GPU: the surface of the offscreen platform.
class SoftwareVideoSurface final : public QWidget, public VideoSurface {
    Q_OBJECT

public:
    explicit SoftwareVideoSurface(QWidget* parent);
    ~SoftwareVideoSurface() override;
    Q_DISABLE_COPY_MOVE(SoftwareVideoSurface)

    [[nodiscard]] QWidget* widget() override { return this; }
    void attach(Player& player, std::function<void()> ready) override;
    void detach() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void renderFrame();

    mpv_render_context* m_render = nullptr;
    QImage m_frame;
    // The renderer has announced a video frame.
    bool m_hasFrame = false;
    // The widget changed size since the last frame was drawn.
    bool m_resized = false;
};

} // namespace player
