#include "app/screens/players/embedded_youtube_view.h"

#include "app/helpers/ui_helper_orientation.h"
#include "app/screens/players/full_screen_back.h"
#include "app/web/web_library.h"
#include "config/build_settings.h"
#include "config/runtime_settings.h"

#include <utility>

namespace {

const QString kExitFullScreenScript = QStringLiteral("document.fullscreenElement && document.exitFullscreen()");
const QString kPauseScript = QStringLiteral("window.player && window.player.pauseVideo && player.pauseVideo()");

} // namespace

EmbeddedYoutubeView::EmbeddedYoutubeView(QWidget* page, QUrl apiScript, QUrl origin,
                                         std::function<void()> fullScreenChanged)
    : m_page(page),
      m_apiScript(apiScript.isEmpty() ? QUrl(settings::embeddedPlayerApiUrl()) : std::move(apiScript)),
      m_origin(origin.isEmpty() ? QUrl(QString::fromUtf8(settings::kEmbeddedPlayerOrigin)) : std::move(origin)),
      m_fullScreenChanged(std::move(fullScreenChanged))
{
    // The page leaves its full screen and tells so through fullScreenChanged.
    leaveFullScreenOnBack(
        page, [this] { return m_fullScreen; },
        [this] { webLibrary().runScript(m_view, kExitFullScreenScript, [](std::optional<QString>) {}); });
}

EmbeddedYoutubeView::~EmbeddedYoutubeView()
{
    if (m_fullScreen)
        UIHelper::exitFullScreen();
    if (m_view)
        webLibrary().releaseAfterScript(m_view, kPauseScript);
}

QWidget* EmbeddedYoutubeView::makeView(const QString& videoId, const tk::Json& playerVars)
{
    m_view = webLibrary().makeEmbeddedPlayerView({
        .videoId = videoId,
        .playerVars = QString::fromStdString(playerVars.dump()),
        .apiScript = m_apiScript,
        .origin = m_origin,
        // The view may outlive the page by the pause it is given.
        .fullScreenChanged =
            [page = m_page, this](bool fullScreen) {
                if (page)
                    setFullScreen(fullScreen);
            },
    });
    return m_view;
}

void EmbeddedYoutubeView::setPartsAround(QList<QWidget*> parts)
{
    m_partsAround.clear();
    for (QWidget* part : parts)
        m_partsAround.append(part);
}

void EmbeddedYoutubeView::setFullScreen(bool fullScreen)
{
    m_fullScreen = fullScreen;
    QList<QWidget*> around;
    for (const QPointer<QWidget>& part : m_partsAround)
        around.append(part);
    UIHelper::showAloneInFullScreen(fullScreen, around);
    m_fullScreenChanged();
}
