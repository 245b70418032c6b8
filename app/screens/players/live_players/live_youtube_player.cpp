#include "app/screens/players/live_players/live_youtube_player.h"

#include "app/firebase/firebase_helper.h"
#include "app/helpers/asset_helper_widgets.h"
#include "app/helpers/ui_helper_layout.h"
#include "app/helpers/ui_helper_orientation.h"
#include "app/helpers/ui_helper_youtube.h"
#include "app/screens/live_chats/live_chats.h"
#include "app/ui/hand_raise/hand_raise_request_widget.h"
#include "app/ui/preview_timer_widget.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/json/json.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kLiveYoutubeBoxHeight = 240;
// In landscape the box takes two thirds of the window's height.
constexpr double kLiveYoutubeLandscapeShare = 1.5;
constexpr int kLiveYoutubeMargin = 12;
constexpr int kYoutubeLiveBadgeDot = 10;

// A red dot and "Live" in bold.
QWidget* liveBadge()
{
    auto* badge = new QWidget;
    badge->setObjectName(QStringLiteral("liveBadge"));
    auto* row = new QHBoxLayout(badge);
    row->setContentsMargins(kLiveYoutubeMargin, 8, kLiveYoutubeMargin, 0);
    auto* dot = new QLabel;
    dot->setFixedSize(kYoutubeLiveBadgeDot, kYoutubeLiveBadgeDot);
    dot->setStyleSheet(QStringLiteral("background: #e53935; border-radius: 5px"));
    row->addWidget(dot);
    auto* text = new QLabel(QStringLiteral("Live"));
    applyTextStyle(text, {.fontSize = 14, .fontWeight = 700});
    row->addWidget(text);
    row->addStretch();
    return badge;
}

} // namespace

tk::Json LiveYoutubePlayer::playerVars(const QUrl& origin)
{
    return {
        {"autoplay", 1},        {"controls", 1}, {"cc_load_policy", 1},
        {"cc_lang_pref", "en"}, {"hl", "en"},    {"vq", "hd1080"},
        {"start", 0},           {"fs", 1},       {"playsinline", 1},
        {"enablejsapi", 1},     {"rel", 0},      {"origin", origin.toString(QUrl::RemovePath).toStdString()},
    };
}

LiveYoutubePlayer::LiveYoutubePlayer(Properties properties, QWidget* parent)
    : tk::Screen(parent),
      m_properties(std::move(properties)),
      m_youtubeVideoId(UIHelper::getVideoIdFromYoutubeUrl(m_properties.model.url.value_or(QString()))),
      m_embed(this, m_properties.apiScript, m_properties.origin, [this] { sizePlayer(); })
{
    setObjectName(QStringLiteral("LiveYoutubePlayer"));
    if (!liveId().isEmpty())
        FirebaseHelper().addLiveUser(liveId());
}

LiveYoutubePlayer::~LiveYoutubePlayer()
{
    if (!liveId().isEmpty())
        FirebaseHelper().removeLiveUser(liveId());
}

QString LiveYoutubePlayer::liveId() const
{
    return m_properties.model.recordingSchedule.value_or(QString());
}

QWidget* LiveYoutubePlayer::build()
{
    const LiveVideoPlayerModel& model = m_properties.model;
    m_player = m_embed.makeView(m_youtubeVideoId, playerVars(m_embed.origin()));
    m_player->setObjectName(QStringLiteral("liveYoutubePlayerView"));

    auto* page = new QWidget;
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, Qt::white);
    page->setPalette(palette);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_appBar = AssetHelper::commonAppBar();
    column->addWidget(m_appBar);

    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("liveYoutubePlayerBox"));
    auto* boxColumn = new QVBoxLayout(box);
    boxColumn->setContentsMargins(0, 0, 0, 0);
    if (model.enablePreview) {
        boxColumn->addWidget(
            new PreviewTimerWidget(model.videoId.value_or(model.id.value_or(QString())), model.courseId), 0,
            Qt::AlignTop | Qt::AlignHCenter);
    }
    boxColumn->addWidget(m_player, 1, Qt::AlignCenter);
    m_playerBox = box;
    column->addWidget(box);

    auto* below = new QWidget;
    auto* belowColumn = new QVBoxLayout(below);
    belowColumn->setContentsMargins(0, 0, 0, 0);
    belowColumn->addWidget(liveBadge());
    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(kLiveYoutubeMargin, 4, kLiveYoutubeMargin, 4);
    auto* title = new QLabel(model.title.value_or(QString()));
    title->setObjectName(QStringLiteral("liveYoutubeTitle"));
    title->setWordWrap(true);
    applyTextStyle(title, {.fontSize = UIHelper::isTabletScreen(this) ? 14.5 : 15.5, .fontWeight = 700});
    titleRow->addWidget(title, 1);
    // No hand raise under the flow's empty live id.
    if (!liveId().isEmpty())
        titleRow->addWidget(new HandRaiseRequestWidget(liveId(), this));
    belowColumn->addLayout(titleRow);
    if (enableChat()) {
        m_chat = new LiveChats({.live = model, .chatId = m_youtubeVideoId});
        belowColumn->addWidget(m_chat, 1);
    } else {
        belowColumn->addStretch(1);
    }
    m_belowPlayer = below;
    column->addWidget(below, 1);
    m_embed.setPartsAround({m_appBar, m_belowPlayer});
    sizePlayer();
    return page;
}

void LiveYoutubePlayer::resizeEvent(QResizeEvent* event)
{
    tk::Screen::resizeEvent(event);
    sizePlayer();
}

void LiveYoutubePlayer::sizePlayer()
{
    if (!m_player || !m_playerBox)
        return;
    if (m_embed.isFullScreen()) {
        m_playerBox->setFixedHeight(height());
        m_player->setFixedSize(width(), height());
        return;
    }
    const bool landscape = UIHelper::getOrientation(this) == tk::Orientation::Landscape;
    // A window too low for both keeps the badge, the title and the chat
    // whole below the box rather than drawing the box over them.
    const int room = height() - m_appBar->sizeHint().height() - m_belowPlayer->minimumSizeHint().height();
    const int boxHeight = std::max(
        0, std::min(room, landscape ? int(std::lround(height() / kLiveYoutubeLandscapeShare)) : kLiveYoutubeBoxHeight));
    m_playerBox->setFixedHeight(boxHeight);
    const double ratio = UIHelper::calculateLandscapeAspectRatioAccordingToDevice(this);
    const int playerWidth = std::min(width(), int(std::lround(boxHeight * ratio)));
    m_player->setFixedSize(playerWidth, std::min(boxHeight, int(std::lround(playerWidth / ratio))));
}
