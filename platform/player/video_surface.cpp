#include "platform/player/video_surface.h"

#include "platform/player/opengl_video_surface.h"
#include "platform/player/player_options.h"
#include "platform/player/software_video_surface.h"

#include "toolkit/async/uncaught_error.h"

#include <QGuiApplication>
#include <QWidget>

namespace player {
namespace {

// Video output off: nothing to draw on, and the player may load at once.
class NoVideoSurface final : public VideoSurface {
public:
    explicit NoVideoSurface(QWidget* parent) : m_widget(new QWidget(parent)) {}

    [[nodiscard]] QWidget* widget() override { return m_widget; }
    void attach(Player&, std::function<void()> ready) override { ready(); }
    void detach() override {}

private:
    QWidget* m_widget;
};

} // namespace

void VideoSurface::frameDrawn()
{
    if (m_drewFrame)
        return;
    m_drewFrame = true;
    if (m_firstFrame)
        tk::guarded(m_firstFrame);
}

std::unique_ptr<VideoSurface> makeVideoSurface(QWidget* parent)
{
    if (globalPlayerOptions().videoOutput == VideoOutput::none)
        return std::make_unique<NoVideoSurface>(parent);
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return std::make_unique<SoftwareVideoSurface>(parent);
    return std::make_unique<OpenGlVideoSurface>(parent);
}

} // namespace player
