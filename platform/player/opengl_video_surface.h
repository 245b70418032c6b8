#pragma once

#include "platform/player/video_surface.h"

#include <QOpenGLWidget>

struct mpv_render_context;

namespace player {

// libmpv's OpenGL renderer drawing into the widget's framebuffer. The
// renderer can only be made once the widget has its GL context, so a player
// attached before that waits for it.
class OpenGlVideoSurface final : public QOpenGLWidget, public VideoSurface {
    Q_OBJECT

public:
    explicit OpenGlVideoSurface(QWidget* parent);
    ~OpenGlVideoSurface() override;
    Q_DISABLE_COPY_MOVE(OpenGlVideoSurface)

    [[nodiscard]] QWidget* widget() override { return this; }
    void attach(Player& player, std::function<void()> ready) override;
    void detach() override;

protected:
    void initializeGL() override;
    void paintGL() override;

private:
    void createRenderer();
    // With the widget's context current.
    void freeRenderer();
    void frameAvailable();

    Player* m_player = nullptr;
    std::function<void()> m_ready;
    mpv_render_context* m_render = nullptr;
    // The renderer has announced a video frame (earlier paints only clear).
    bool m_hasFrame = false;
};

} // namespace player
