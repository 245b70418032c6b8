#include "app/screens/players/player_one_youtube.h"

#include "app/helpers/asset_helper_widgets.h"
#include "app/helpers/ui_helper_full_screen.h"
#include "app/helpers/ui_helper_orientation.h"
#include "app/ui/common_app_bar.h"
#include "app/ui/text_style_apply.h"

#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kYoutubeTitleMargin = 12;
// The least height the player keeps in a window too low for it and its title.
constexpr int kMinPlayerHeight = 180;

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
    : tk::Screen(parent),
      m_properties(std::move(properties)),
      m_embed(this, m_properties.apiScript, m_properties.origin, [this] { sizePlayer(); })
{
    setObjectName(QStringLiteral("PlayerOneYoutube"));
}

PlayerOneYoutube::~PlayerOneYoutube() = default;

QWidget* PlayerOneYoutube::build()
{
    m_player = m_embed.makeView(getYouTubeVideoId(m_properties.link), playerVars(m_embed.origin()));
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
    m_embed.setPartsAround({m_appBar, m_title});
    sizePlayer();
    return page;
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
    if (m_embed.isFullScreen()) {
        m_player->setFixedHeight(height());
        return;
    }
    const double ratio = UIHelper::calculateLandscapeAspectRatioAccordingToDevice(this);
    const int fullWidth = int(std::lround(width() / ratio));
    // In a window wide for its height the full-width player would run past
    // the bottom edge with its controls, its title under it: it gives up
    // height instead, and the embedded page fits the picture into what is left.
    const int besideIt = m_appBar->sizeHint().height() + m_title->heightForWidth(width());
    m_player->setFixedHeight(std::clamp(height() - besideIt, std::min(kMinPlayerHeight, fullWidth), fullWidth));
}
