/*
 * Renders libmpv's video on the CPU into m_frame, which paintEvent() then draws. libmpv's update
 * callback and resizeEvent() both queue renderFrame() on the widget's thread, where rendering and
 * painting take place. m_render is null while nothing is attached or creation failed, and detach()
 * and renderFrame() then do nothing.
 */
#include "platform/player/software_video_surface.h"

#include "platform/player/player.h"

#include <QPainter>

#include <mpv/render.h>

#include <utility>

namespace player {

SoftwareVideoSurface::SoftwareVideoSurface(QWidget* parent) : QWidget(parent)
{
    // paintEvent() covers the whole widget, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

SoftwareVideoSurface::~SoftwareVideoSurface()
{
    detach();
}

void SoftwareVideoSurface::attach(Player& player, std::function<void()> ready)
{
    detach();
    resetFirstFrame();
    m_hasFrame = false;
    char apiType[] = MPV_RENDER_API_TYPE_SW;
    // libmpv reads the list up to the MPV_RENDER_PARAM_INVALID entry, so that entry must stay
    // last.
    mpv_render_param params[] = {{MPV_RENDER_PARAM_API_TYPE, apiType}, {MPV_RENDER_PARAM_INVALID, nullptr}};
    if (mpv_render_context_create(&m_render, player.handle(), params) < 0) {
        m_render = nullptr;
        qWarning("The software video renderer could not be created");
    } else {
        // Called on libmpv's threads; the frame is drawn on the UI thread.
        mpv_render_context_set_update_callback(
            m_render,
            [](void* context) {
                // libmpv forbids calling its render functions from inside this callback, so the
                // work is queued. A call that arrives after detach() finds m_render null and
                // returns.
                QMetaObject::invokeMethod(static_cast<SoftwareVideoSurface*>(context),
                                          &SoftwareVideoSurface::renderFrame, Qt::QueuedConnection);
            },
            this);
    }
    // Runs even when no renderer could be created, so the caller can go on without a picture.
    ready();
}

void SoftwareVideoSurface::detach()
{
    if (!m_render)
        return;
    mpv_render_context_free(m_render);
    m_render = nullptr;
    // Dropping the image makes the next paint black instead of leaving the last frame standing.
    m_frame = QImage();
    update();
}

void SoftwareVideoSurface::renderFrame()
{
    if (!m_render)
        return;
    const bool newFrame = (mpv_render_context_update(m_render) & MPV_RENDER_UPDATE_FRAME) != 0;
    m_hasFrame = m_hasFrame || newFrame;
    // A resize redraws the current frame; before the first one there is nothing to draw.
    if (!m_hasFrame || (!newFrame && !std::exchange(m_resized, false)))
        return;
    // The image is sized in device pixels to stay sharp: a 640x360 widget at a ratio of 1.5 gets
    // 960x540. paintEvent() scales it back to the widget's rectangle.
    const QSize size = this->size() * devicePixelRatioF();
    if (size.isEmpty())
        return;
    if (m_frame.size() != size)
        m_frame = QImage(size, QImage::Format_RGBX8888);
    int surfaceSize[2] = {size.width(), size.height()};
    // Must match Format_RGBX8888 above: four bytes per pixel, being red, green, blue and one
    // unused.
    char format[] = "rgb0";
    size_t stride = static_cast<size_t>(m_frame.bytesPerLine());
    mpv_render_param params[] = {{MPV_RENDER_PARAM_SW_SIZE, surfaceSize},
                                 {MPV_RENDER_PARAM_SW_FORMAT, format},
                                 {MPV_RENDER_PARAM_SW_STRIDE, &stride},
                                 {MPV_RENDER_PARAM_SW_POINTER, m_frame.bits()},
                                 {MPV_RENDER_PARAM_INVALID, nullptr}};
    if (mpv_render_context_render(m_render, params) < 0)
        return;
    update();
    frameDrawn();
}

void SoftwareVideoSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_frame.isNull())
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawImage(rect(), m_frame);
}

void SoftwareVideoSurface::resizeEvent(QResizeEvent*)
{
    // The next frame is drawn at the new size; until then the old one is stretched.
    m_resized = true;
    // A paused video brings no new frame, so the resize itself must ask for a redraw.
    if (m_render)
        QMetaObject::invokeMethod(this, &SoftwareVideoSurface::renderFrame, Qt::QueuedConnection);
}

} // namespace player
