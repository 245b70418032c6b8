#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

class QWidget;

namespace player {

class Player;

// Draws one player's video inside a player view. A surface gives libmpv its
// renderer when a player is attached, and must take it back (detach) before
// that player is destroyed.
class VideoSurface {
public:
    virtual ~VideoSurface() = default;

    [[nodiscard]] virtual QWidget* widget() = 0;
    // `ready` runs once the renderer exists: at once, or for OpenGL once the
    // widget has its context. The player must not load media before, or its
    // video output would find no renderer.
    virtual void attach(Player& player, std::function<void()> ready) = 0;
    virtual void detach() = 0;

    // Runs when the first frame of the attached player has been drawn.
    void setFirstFrameCallback(std::function<void()> callback) { m_firstFrame = std::move(callback); }

protected:
    void frameDrawn();
    void resetFirstFrame() { m_drewFrame = false; }

private:
    std::function<void()> m_firstFrame;
    bool m_drewFrame = false;
};

// The surface for the running platform: OpenGL on a real display, a software
// renderer on the offscreen platform (no GL there), none at all when video
// output is off.
[[nodiscard]] std::unique_ptr<VideoSurface> makeVideoSurface(QWidget* parent);

} // namespace player
