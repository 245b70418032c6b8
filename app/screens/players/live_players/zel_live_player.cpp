#include "app/screens/players/live_players/zel_live_player.h"

#include "app/helpers/asset_helper_widgets.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/helpers/ui_helper_orientation.h"
#include "app/screens/players/full_screen_back.h"
#include "app/screens/players/live_players/live_web_player_frame.h"
#include "app/screens/players/live_players/live_web_player_parts.h"
#include "app/ui/common_app_bar.h"
#include "app/ui/hand_raise/hand_raise_call_widget.h"
#include "app/ui/poll/poll.h"
#include "app/ui/ratio_box.h"
#include "platform/player/system_ui.h"
#include "platform/player/video_icon_button.h"
#include "toolkit/media/media_query.h"
#include "toolkit/time/clock.h"

#include <QEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using player::DeviceOrientation;
using player::SystemUi;

constexpr char32_t kZelLiveFullScreenIcon = 0xe5d0;
constexpr char32_t kZelLiveExitFullScreenIcon = 0xe5d1;
constexpr int kZelLiveIconSize = 24;
constexpr int kZelLiveTabletMargin = 18;
constexpr int kZelLivePollTop = 30;
constexpr int kZelLivePollBottom = 20;
constexpr auto kZelLiveControlsTime = 5s;

using live_web_player::setBackground;

} // namespace

QUrl ZelLivePlayer::pageAddress(const LiveVideoPlayerModel& live)
{
    return QUrl(live.hostedPlayerUrl.value_or(QString()) + live.hostedPlayerToken.value_or(QString()));
}

PlayerPageOptions ZelLivePlayer::withCookie(PlayerPageOptions options, const LiveVideoPlayerModel& live)
{
    // Without all three no cookie is set, rather than one holding "null".
    const QUrl address(live.hostedPlayerUrl.value_or(QString()));
    if (!live.hostedCookieKey || live.hostedCookieKey->isEmpty() || !live.hostedCookieValue || address.host().isEmpty())
        return options;
    options.cookieName = live.hostedCookieKey->toUtf8();
    options.cookieValue = live.hostedCookieValue->toUtf8();
    options.cookieUrl = address;
    return options;
}

bool ZelLivePlayer::isLandscapeMode(ScreenClass screenClass, tk::Orientation orientation, bool fullScreen)
{
    if (screenClass == ScreenClass::tablet)
        return fullScreen || orientation == tk::Orientation::Landscape;
    return fullScreen;
}

double ZelLivePlayer::playerAspectRatio(ScreenClass screenClass, bool fullScreen)
{
    return fullScreen && screenClass != ScreenClass::tablet ? 2.0 : 16.0 / 9.0;
}

ZelLivePlayer::ZelLivePlayer(LiveVideoPlayerModel live, QWidget* parent)
    : tk::Screen(parent), m_live(std::move(live)), m_liveId(live_web_player::liveId(m_live))
{
    setObjectName(QStringLiteral("ZelLivePlayer"));
    // The full screen the button made is left first; otherwise back leaves.
    leaveFullScreenOnBack(
        this, [this] { return m_windowFullScreen; }, [this] { exitFullScreen(); });
    m_enableChat = !m_liveId.isEmpty();
    live_web_player::addViewer(m_liveId);
}

ZelLivePlayer::~ZelLivePlayer()
{
    // Judged on the window as the last layout measured it: the media query
    // would ask the navigator above, which may be going with this screen.
    if (!keepsFullScreen(m_screenClass, m_orientation.value_or(tk::Orientation::Portrait)))
        giveBackFullScreen();
    if (m_frame)
        m_frame->release();
    live_web_player::removeViewer(m_liveId);
}

QWidget* ZelLivePlayer::webView() const
{
    return m_frame ? m_frame->view() : nullptr;
}

bool ZelLivePlayer::isLoading() const
{
    return !m_frame || m_frame->isLoading();
}

ZelLivePlayer::ScreenClass ZelLivePlayer::screenClass() const
{
    return ZelRecordedPlayer::screenClassOf(tk::MediaQuery::of(this).size);
}

bool ZelLivePlayer::inLandscapeMode() const
{
    return isLandscapeMode(screenClass(), tk::MediaQuery::of(this).orientation(), m_fullScreen);
}

QWidget* ZelLivePlayer::build()
{
    auto* page = new QWidget;
    setBackground(page, Qt::black);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_appBar = AssetHelper::commonAppBar();
    column->addWidget(m_appBar);
    m_body = new QWidget;
    auto* body = new QVBoxLayout(m_body);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addStretch();
    body->addWidget(player());
    m_chatPanel =
        live_web_player::chatPanel(m_live, QStringLiteral("zelLiveChatPanel"), new HandRaiseCallWidget(m_liveId));
    body->addWidget(m_chatPanel, 1);
    body->addStretch();
    column->addWidget(m_body, 1);
    layOut();
    return page;
}

QWidget* ZelLivePlayer::player()
{
    m_frame = new LiveWebPlayerFrame(QStringLiteral("zelLive"));
    m_frame->load(withCookie(live_web_player::pageOptions(pageAddress(m_live)), m_live));

    auto* tap = new QPushButton;
    tap->setObjectName(QStringLiteral("zelLiveTapLayer"));
    tap->setFlat(true);
    tap->setFocusPolicy(Qt::NoFocus);
    tap->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    tap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(tap, &QPushButton::clicked, this, [this] { handleVideoControlsVisibility(); });
    m_tapLayer = tap;
    m_frame->addUnderCover(tap);

    m_fullScreenButton = player::makeVideoIconButton(kZelLiveFullScreenIcon, kZelLiveIconSize, Qt::white, nullptr);
    m_fullScreenButton->setObjectName(QStringLiteral("zelLiveFullScreenButton"));
    m_fullScreenButton->setStyleSheet(QStringLiteral("QToolButton { background: rgba(128, 128, 128, 200); "
                                                     "border-radius: 18px; min-width: 36px; min-height: 36px; }"));
    connect(m_fullScreenButton, &QToolButton::clicked, this, [this] { toggleFullScreen(); });
    m_corner = new QWidget;
    (new QVBoxLayout(m_corner))->addWidget(m_fullScreenButton);
    m_frame->addUnderCover(m_corner, Qt::AlignTop | Qt::AlignRight);
    if (m_live.enablePreview) {
        m_previewTimer = live_web_player::previewTimer(m_live);
        m_frame->addLayer(m_previewTimer, Qt::AlignTop);
    }
    setControlsShown(false);

    m_playerBox = new AspectRatioBox(16.0 / 9.0, m_frame);
    return m_playerBox;
}

void ZelLivePlayer::handleVideoControlsVisibility()
{
    setControlsShown(true);
    m_controlsTimer = tk::singleShot(kZelLiveControlsTime, [self = QPointer(this)] {
        if (self)
            self->setControlsShown(false);
    });
}

void ZelLivePlayer::setControlsShown(bool shown)
{
    m_controlsShown = shown;
    if (m_tapLayer)
        m_tapLayer->setVisible(!shown);
    if (m_corner)
        m_corner->setVisible(shown);
}

void ZelLivePlayer::toggleFullScreen()
{
    if (inLandscapeMode())
        exitFullScreen();
    else
        enterFullScreen();
}

void ZelLivePlayer::enterFullScreen()
{
    if (screenClass() == ScreenClass::tablet) {
        UIHelper::showMessage(this, QStringLiteral("Kindly rotate your device to landscape mode to enable fullscreen"));
        return;
    }
    m_fullScreen = true;
    SystemUi::setEnabledOverlays({});
    SystemUi::setPreferredOrientations({});
    SystemUi::setPreferredOrientations({DeviceOrientation::landscapeLeft, DeviceOrientation::landscapeRight});
    UIHelper::enterFullScreen();
    m_windowFullScreen = true;
    layOut();
}

// A window the button made full screen may measure as a tablet now; the
// button took it there, so it takes it back.
bool ZelLivePlayer::keepsFullScreen(ScreenClass screenClass, tk::Orientation orientation) const
{
    return !m_windowFullScreen && screenClass == ScreenClass::tablet && orientation == tk::Orientation::Landscape;
}

void ZelLivePlayer::exitFullScreen()
{
    if (keepsFullScreen(screenClass(), tk::MediaQuery::of(this).orientation())) {
        UIHelper::showMessage(this, QStringLiteral("Kindly rotate your device to portrait mode to exit fullscreen"));
        return;
    }
    giveBackFullScreen();
    layOut();
}

void ZelLivePlayer::giveBackFullScreen()
{
    m_fullScreen = false;
    SystemUi::setEnabledOverlays({});
    SystemUi::setPreferredOrientations({});
    SystemUi::setPreferredOrientations({DeviceOrientation::portraitDown, DeviceOrientation::portraitUp});
    UIHelper::exitFullScreen();
    m_windowFullScreen = false;
}

void ZelLivePlayer::resizeEvent(QResizeEvent* event)
{
    tk::Screen::resizeEvent(event);
    if (m_body)
        layOut();
}

void ZelLivePlayer::layOut()
{
    const tk::MediaQueryData media = tk::MediaQuery::of(this);
    const ScreenClass type = ZelRecordedPlayer::screenClassOf(media.size);
    const tk::Orientation orientation = media.orientation();
    m_screenClass = type;
    if (orientation != m_orientation) {
        m_orientation = orientation;
        // Only a turn changes the flag: a phone that left full screen by
        // the button stays out of it while the window keeps its shape.
        m_fullScreen = live_web_player::fullScreenAfterLayout(type, orientation, m_fullScreen);
    }
    const bool landscapeMode = isLandscapeMode(type, orientation, m_fullScreen);
    // A desktop window wider than tall is no turned phone: it keeps its back
    // arrow, which only the button's own full screen takes away.
    m_appBar->setVisible(!m_windowFullScreen);
    setBackground(m_frame, m_fullScreen ? Qt::black : Qt::white);
    m_playerBox->setAspectRatio(playerAspectRatio(type, m_fullScreen));
    m_chatPanel->setVisible(!landscapeMode);
    auto* body = static_cast<QVBoxLayout*>(m_body->layout());
    body->setStretch(0, landscapeMode ? 1 : 0);
    body->setStretch(3, landscapeMode ? 1 : 0);
    const int margin = type == ScreenClass::tablet ? kZelLiveTabletMargin : 0;
    m_corner->layout()->setContentsMargins(0, margin, margin, 0);
    m_fullScreenButton->setText(
        player::videoIconText(landscapeMode ? kZelLiveExitFullScreenIcon : kZelLiveFullScreenIcon));
    placeOverlays(landscapeMode);
}

// The poll and the chat lie over the player in landscape mode only; each is
// made when that mode begins and goes when it ends.
void ZelLivePlayer::placeOverlays(bool landscapeMode)
{
    if (!landscapeMode) {
        delete m_pollOverlay;
        delete m_chatOverlay;
        return;
    }
    if (!m_pollOverlay) {
        auto* box = new QWidget;
        box->setObjectName(QStringLiteral("zelLivePollOverlay"));
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(0, kZelLivePollTop, 0, kZelLivePollBottom);
        column->addWidget(new Poll(m_liveId, true));
        m_pollOverlay = box;
        m_frame->addLayer(box, Qt::AlignBottom | Qt::AlignHCenter);
    }
    if (m_enableChat && !m_chatOverlay) {
        m_chatOverlay = live_web_player::chatOverlay(m_live);
        m_frame->addLayer(m_chatOverlay);
    }
    if (m_previewTimer)
        m_previewTimer->raise();
}
