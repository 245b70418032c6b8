#include "app/screens/players/player_one_youtube.h"

#include "app/helpers/asset_helper_widgets.h"
#include "app/helpers/ui_helper_full_screen.h"
#include "app/helpers/ui_helper_orientation.h"
#include "app/screens/players/full_screen_back.h"
#include "app/ui/common_app_bar.h"
#include "app/ui/text_style_apply.h"
#include "app/web/web_library.h"
#include "config/build_settings.h"
#include "config/runtime_settings.h"

#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kYoutubeTitleMargin = 12;
const QString kYoutubeExitFullScreenScript = QStringLiteral("document.fullscreenElement && document.exitFullscreen()");
const QString kYoutubePauseScript = QStringLiteral("window.player && window.player.pauseVideo && player.pauseVideo()");

} // namespace

QString PlayerOneYoutube::getYouTubeVideoId(const QString& link)
{
    static const QRegularExpression id(
        QStringLiteral("^(?:https?://)?(?:www\\.)?(?:youtube\\.com/(?:[^/\\s]+/\\S+/|(?:v|e|embed|live)/|\\S*?[?&]v=)|"
                       "youtu\\.be/)([a-z0-9_-]{11})"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = id.match(link);
    return match.hasMatch() ? match.captured(1) : link;
}

tk::Json PlayerOneYoutube::playerVars(const QUrl& origin)
{
    return {
        {"autoplay", 1},
        {"controls", 1},
        {"cc_load_policy", 1},
        {"cc_lang_pref", "en"},
        {"hl", "en"},
        {"mute", 0},
        {"loop", 0},
        {"start", 0},
        {"fs", 1},
        {"playsinline", 1},
        {"enablejsapi", 1},
        {"rel", 0},
        {"origin", origin.toString(QUrl::RemovePath).toStdString()},
    };
}

PlayerOneYoutube::PlayerOneYoutube(Properties properties, QWidget* parent)
    : tk::Screen(parent), m_properties(std::move(properties))
{
    setObjectName(QStringLiteral("PlayerOneYoutube"));
    if (m_properties.apiScript.isEmpty())
        m_properties.apiScript = QUrl(settings::embeddedPlayerApiUrl());
    if (m_properties.origin.isEmpty())
        m_properties.origin = QUrl(QString::fromUtf8(settings::kEmbeddedPlayerOrigin));
    // The page leaves its full screen and tells so through fullScreenChanged.
    leaveFullScreenOnBack(
        this, [this] { return m_fullScreen; },
        [this] { webLibrary().runScript(m_player, kYoutubeExitFullScreenScript, [](std::optional<QString>) {}); });
}

PlayerOneYoutube::~PlayerOneYoutube()
{
    if (m_fullScreen)
        UIHelper::exitFullScreen();
    if (m_player)
        webLibrary().releaseAfterScript(m_player, kYoutubePauseScript);
}

QWidget* PlayerOneYoutube::build()
{
    m_player = webLibrary().makeEmbeddedPlayerView({
        .videoId = getYouTubeVideoId(m_properties.link),
        .playerVars = QString::fromStdString(playerVars(m_properties.origin).dump()),
        .apiScript = m_properties.apiScript,
        .origin = m_properties.origin,
        .fullScreenChanged =
            [self = QPointer(this)](bool fullScreen) {
                if (self)
                    self->setFullScreen(fullScreen);
            },
    });
    m_player->setObjectName(QStringLiteral("youtubePlayerView"));

    auto* page = new QWidget;
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, Qt::white);
    page->setPalette(palette);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    m_appBar = AssetHelper::commonAppBar();
    column->addWidget(m_appBar);
    auto* content = new QWidget;
    auto* list = new QVBoxLayout(content);
    list->setContentsMargins(0, 0, 0, 0);
    list->addWidget(m_player);
    auto* title = new QLabel(m_properties.title);
    title->setObjectName(QStringLiteral("youtubeTitle"));
    applyTextStyle(title, {.fontSize = 17, .fontWeight = 700});
    title->setWordWrap(true);
    title->setContentsMargins(kYoutubeTitleMargin, 0, kYoutubeTitleMargin, 0);
    m_title = title;
    list->addWidget(title);
    list->addStretch();
    column->addWidget(content, 1);
    sizePlayer();
    return page;
}

// The player's own full screen shows it alone, over the whole window.
void PlayerOneYoutube::setFullScreen(bool fullScreen)
{
    m_fullScreen = fullScreen;
    UIHelper::showAloneInFullScreen(fullScreen, {m_appBar, m_title});
    sizePlayer();
}

void PlayerOneYoutube::resizeEvent(QResizeEvent* event)
{
    tk::Screen::resizeEvent(event);
    sizePlayer();
}

void PlayerOneYoutube::sizePlayer()
{
    if (!m_player)
        return;
    if (m_fullScreen) {
        m_player->setFixedHeight(height());
        return;
    }
    const double ratio = UIHelper::calculateLandscapeAspectRatioAccordingToDevice(this);
    m_player->setFixedHeight(int(std::lround(width() / ratio)));
}
