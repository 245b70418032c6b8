/*
 * Shows libmpv's video in a QOpenGLWidget. The renderer needs both a player and the widget's GL
 * context, so it is made in attach or in initializeGL, whichever comes second, and the ready
 * callback follows. From then on libmpv's update callback queues frameAvailable onto the UI
 * thread, which asks for a repaint, and paintGL draws. The renderer must be freed, by detach or
 * with its context, before its player is destroyed.
 */
#include "platform/player/opengl_video_surface.h"

#include "platform/player/player.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <mpv/render_gl.h>

#include <utility>

namespace player {
namespace {

void* resolveGlFunction(void*, const char* name)
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<void*>(context->getProcAddress(name)) : nullptr;
}

} // namespace

OpenGlVideoSurface::OpenGlVideoSurface(QWidget* parent) : QOpenGLWidget(parent)
{}

OpenGlVideoSurface::~OpenGlVideoSurface()
{
    detach();
    // The base class destroys the context after this object has become a
    // plain QOpenGLWidget: its farewell must not reach this one's members.
    if (QOpenGLContext* glContext = context())
        disconnect(glContext, &QOpenGLContext::aboutToBeDestroyed, this, nullptr);
}

void OpenGlVideoSurface::attach(Player& player, std::function<void()> ready)
{
    // Has to come first: it clears m_player and m_ready, which are set below, and frees the
    // renderer of an earlier player.
    detach();
    resetFirstFrame();
    m_player = &player;
    m_hasFrame = false;
    m_ready = std::move(ready);
    if (isValid())
        createRenderer();
}

void OpenGlVideoSurface::detach()
{
    // Cleared even when there is no renderer yet, so that a later initializeGL does not make one
    // for a player that has left.
    m_player = nullptr;
    m_ready = nullptr;
    if (!m_render)
        return;
    // The renderer's GL objects belong to this widget's context.
    makeCurrent();
    freeRenderer();
    doneCurrent();
    update();
}

void OpenGlVideoSurface::initializeGL()
{
    // Moved into another window, the widget gets a new context: the renderer
    // goes with the old one and initializeGL makes it again.
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, [this] {
        makeCurrent();
        freeRenderer();
        doneCurrent();
    });
    // After a move to another window m_player is still set, so the renderer comes back here.
    // m_ready is empty by then, so the media is not loaded a second time.
    if (m_player && !m_render)
        createRenderer();
}

void OpenGlVideoSurface::freeRenderer()
{
    if (!m_render)
        return;
    mpv_render_context_free(m_render);
    m_render = nullptr;
}

void OpenGlVideoSurface::createRenderer()
{
    makeCurrent();
    mpv_opengl_init_params glParams{&resolveGlFunction, nullptr};
    // A writable array, since the parameter's data is a plain void pointer and a string literal is
    // const.
    char apiType[] = MPV_RENDER_API_TYPE_OPENGL;
    mpv_render_param params[] = {{MPV_RENDER_PARAM_API_TYPE, apiType},
                                 {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &glParams},
                                 {MPV_RENDER_PARAM_INVALID, nullptr}};
    if (mpv_render_context_create(&m_render, m_player->handle(), params) < 0) {
        m_render = nullptr;
        qWarning("The OpenGL video renderer could not be created");
    } else {
        // Called on libmpv's threads; drawing happens in paintGL on the UI thread.
        mpv_render_context_set_update_callback(
            m_render,
            [](void* context) {
                // Qt drops calls still queued for this object when it is destroyed.
                QMetaObject::invokeMethod(static_cast<OpenGlVideoSurface*>(context),
                                          &OpenGlVideoSurface::frameAvailable, Qt::QueuedConnection);
            },
            this);
    }
    doneCurrent();
    // Emptied before the call, so it runs once for each attach. It also runs when no renderer
    // could be made, so the media still loads.
    if (auto ready = std::exchange(m_ready, nullptr))
        ready();
}

void OpenGlVideoSurface::frameAvailable()
{
    // A queued call can arrive after the renderer was freed, hence the first test. Updates that
    // bring no new frame cause no repaint.
    if (m_render && (mpv_render_context_update(m_render) & MPV_RENDER_UPDATE_FRAME)) {
        m_hasFrame = true;
        update();
    }
}

void OpenGlVideoSurface::paintGL()
{
    if (!m_render) {
        QOpenGLFunctions* gl = context()->functions();
        gl->glClearColor(0, 0, 0, 1);
        gl->glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    // libmpv wants physical pixels: a 640 by 360 widget at ratio 1.5 is drawn as 960 by 540.
    // QOpenGLWidget draws into a framebuffer of its own, so its id has to be asked for.
    mpv_opengl_fbo fbo{static_cast<int>(defaultFramebufferObject()), static_cast<int>(width() * ratio),
                       static_cast<int>(height() * ratio), 0};
    // OpenGL counts rows from the bottom, so without the flip the picture would stand on its head.
    int flipY = 1;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_OPENGL_FBO, &fbo}, {MPV_RENDER_PARAM_FLIP_Y, &flipY}, {MPV_RENDER_PARAM_INVALID, nullptr}};
    if (mpv_render_context_render(m_render, params) >= 0 && m_hasFrame)
        frameDrawn();
}

} // namespace player
