#include "app/screens/players/live_players/new_live_player.h"

#include "app/helpers/asset_helper_widgets.h"
#include "app/helpers/uri_component.h"
#include "app/screens/players/live_players/live_web_player_frame.h"
#include "app/screens/players/live_players/live_web_player_parts.h"
#include "app/ui/common_app_bar.h"
#include "app/ui/ratio_box.h"
#include "config/runtime_settings.h"
#include "platform/player/system_ui.h"
#include "toolkit/media/media_query.h"

#include <QVBoxLayout>

namespace {

using player::DeviceOrientation;
using player::SystemUi;

} // namespace

QUrl NewLivePlayer::pageAddress(const QString& embedPage, const QString& stream)
{
    return QUrl(embedPage + QStringLiteral("?url=") + encodeUriComponent(stream) + QStringLiteral("&disable_ios=1"));
}

double NewLivePlayer::playerAspectRatio(ScreenClass screenClass, bool fullScreen)
{
    return fullScreen && screenClass == ScreenClass::phone ? 2.0 : 16.0 / 9.0;
}

NewLivePlayer::NewLivePlayer(LiveVideoPlayerModel live, QWidget* parent)
    : tk::Screen(parent), m_live(std::move(live)), m_liveId(live_web_player::liveId(m_live))
{
    setObjectName(QStringLiteral("NewLivePlayer"));
    m_enableChat = !m_liveId.isEmpty();
    live_web_player::addViewer(m_liveId);
}

NewLivePlayer::~NewLivePlayer()
{
    if (m_frame)
        m_frame->release();
    live_web_player::removeViewer(m_liveId);
    exitFullScreen();
}

QWidget* NewLivePlayer::webView() const
{
    return m_frame ? m_frame->view() : nullptr;
}

bool NewLivePlayer::isLoading() const
{
    return !m_frame || m_frame->isLoading();
}

QWidget* NewLivePlayer::build()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(AssetHelper::commonAppBar());
    m_body = new QWidget;
    auto* body = new QVBoxLayout(m_body);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addStretch(0);
    body->addWidget(player());
    m_chatPanel = live_web_player::chatPanel(m_live, QStringLiteral("newLiveChatPanel"));
    body->addWidget(m_chatPanel, 1);
    body->addStretch(0);
    column->addWidget(m_body, 1);
    layOut();
    return page;
}

QWidget* NewLivePlayer::player()
{
    m_frame = new LiveWebPlayerFrame(QStringLiteral("newLive"));
    const QString stream = m_live.url.value_or(QString());
    if (live_web_player::isLoadable(QUrl(stream), "NewLivePlayer"))
        m_frame->load(live_web_player::pageOptions(pageAddress(settings::liveEmbedPlayerUrl(), stream)));
    if (m_live.enablePreview) {
        m_previewTimer = live_web_player::previewTimer(m_live);
        m_frame->addLayer(m_previewTimer, Qt::AlignTop);
    }
    m_playerBox = new AspectRatioBox(16.0 / 9.0, m_frame);
    return m_playerBox;
}

void NewLivePlayer::resizeEvent(QResizeEvent* event)
{
    tk::Screen::resizeEvent(event);
    if (m_body)
        layOut();
}

// Every layout pass: the flag, then the player alone on black in full
// screen, or the player over the chat panel on white.
void NewLivePlayer::layOut()
{
    const tk::MediaQueryData media = tk::MediaQuery::of(this);
    const ScreenClass type = ZelRecordedPlayer::screenClassOf(media.size);
    m_fullScreen = live_web_player::fullScreenAfterLayout(type, media.orientation(), m_fullScreen);
    live_web_player::setBackground(m_body, m_fullScreen ? Qt::black : Qt::white);
    m_playerBox->setAspectRatio(playerAspectRatio(type, m_fullScreen));
    m_chatPanel->setVisible(!m_fullScreen);
    auto* body = static_cast<QVBoxLayout*>(m_body->layout());
    body->setStretch(0, m_fullScreen ? 1 : 0);
    body->setStretch(3, m_fullScreen ? 1 : 0);
    if (m_fullScreen && m_enableChat && !m_chatOverlay) {
        m_chatOverlay = live_web_player::chatOverlay(m_live);
        m_frame->addLayer(m_chatOverlay);
        if (m_previewTimer)
            m_previewTimer->raise();
    } else if (!m_fullScreen) {
        delete m_chatOverlay;
    }
}

// At close: a tablet would be asked to turn back to portrait, which a
// closing screen cannot show, so only the other screen types change
// anything.
void NewLivePlayer::exitFullScreen()
{
    if (ZelRecordedPlayer::screenClassOf(tk::MediaQuery::of(this).size) == ScreenClass::tablet)
        return;
    SystemUi::setEnabledOverlays({});
    SystemUi::setPreferredOrientations({DeviceOrientation::portraitDown, DeviceOrientation::portraitUp});
    m_fullScreen = false;
}
