#include "app/screens/players/live_players/live_web_player_parts.h"

#include "app/config/default_config.h"
#include "app/firebase/firebase_helper.h"
#include "app/screens/live_chats/live_chats.h"
#include "app/ui/hand_raise/hand_raise_request_widget.h"
#include "app/ui/loading.h"
#include "app/ui/preview_timer_widget.h"
#include "app/ui/text_style_apply.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kLiveBadgeDot = 8;
constexpr int kLiveRowMargin = 12;

} // namespace

namespace live_web_player {

QString liveId(const LiveVideoPlayerModel& live)
{
    return live.recordingSchedule.value_or(QString());
}

bool isLoadable(const QUrl& address, const char* screen)
{
    const QString scheme = address.scheme().toLower();
    if (address.isValid() && !address.host().isEmpty() && (scheme == u"http" || scheme == u"https"))
        return true;
    qWarning().noquote() << screen << ": the player page's address is not a web address; nothing is loaded";
    return false;
}

PlayerPageOptions pageOptions(QUrl address)
{
    return {
        .address = std::move(address),
        .headers = DefaultConfig::getRefererHeader(),
        .consoleMessage =
            [](const QString& message) {
                DefaultConfig::configureClientSideLogger(QStringLiteral("Console message: ") + message);
            },
    };
}

void addViewer(const QString& liveId)
{
    if (!liveId.isEmpty())
        FirebaseHelper().addLiveUser(liveId);
}

void removeViewer(const QString& liveId)
{
    if (!liveId.isEmpty())
        FirebaseHelper().removeLiveUser(liveId);
}

bool fullScreenAfterLayout(ZelRecordedPlayer::ScreenClass screenClass, tk::Orientation orientation, bool fullScreen)
{
    if (orientation == tk::Orientation::Landscape)
        return true;
    return screenClass == ZelRecordedPlayer::ScreenClass::tablet ? false : fullScreen;
}

void setBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QWidget* loadingCover(const QString& name)
{
    auto* cover = new QWidget;
    cover->setObjectName(name);
    cover->setStyleSheet(QStringLiteral("#%1 { background: white; }").arg(name));
    cover->setAttribute(Qt::WA_StyledBackground);
    (new QVBoxLayout(cover))->addWidget(new Loading);
    return cover;
}

QWidget* liveBadge()
{
    auto* badge = new QWidget;
    badge->setObjectName(QStringLiteral("liveBadge"));
    auto* row = new QHBoxLayout(badge);
    row->setContentsMargins(kLiveRowMargin, kLiveRowMargin / 2, kLiveRowMargin, 0);
    auto* dot = new QWidget;
    dot->setFixedSize(kLiveBadgeDot, kLiveBadgeDot);
    dot->setAttribute(Qt::WA_StyledBackground);
    dot->setStyleSheet(QStringLiteral("background: #F44336; border-radius: %1px;").arg(kLiveBadgeDot / 2));
    row->addWidget(dot);
    auto* word = new QLabel(QStringLiteral("Live"));
    applyTextStyle(word, {.fontWeight = 700});
    row->addWidget(word);
    row->addStretch();
    return badge;
}

QWidget* titleRow(const LiveVideoPlayerModel& live)
{
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("liveTitleRow"));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(kLiveRowMargin, 0, kLiveRowMargin, 0);
    auto* title = new QLabel(live.title.value_or(QString()));
    title->setTextFormat(Qt::PlainText);
    title->setObjectName(QStringLiteral("liveClassTitle"));
    title->setWordWrap(true);
    applyTextStyle(title, {.color = tk::Color(0xFF000000), .fontWeight = 700});
    row->addWidget(title, 1);
    row->addWidget(new HandRaiseRequestWidget(liveId(live)));
    return box;
}

QWidget* chatPanel(const LiveVideoPlayerModel& live, const QString& name, QWidget* callBar)
{
    auto* panel = new QWidget;
    panel->setObjectName(name);
    setBackground(panel, Qt::white);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(liveBadge());
    column->addWidget(titleRow(live));
    if (callBar)
        column->addWidget(callBar);
    if (!liveId(live).isEmpty())
        column->addWidget(new LiveChats({.live = live}), 1);
    else
        column->addStretch();
    return panel;
}

QWidget* chatOverlay(const LiveVideoPlayerModel& live)
{
    return new LiveChats({.live = live, .onPlayer = true, .sheetInput = true});
}

QWidget* previewTimer(const LiveVideoPlayerModel& live)
{
    return new PreviewTimerWidget(live.videoId.value_or(live.id.value_or(QString())), live.courseId);
}

} // namespace live_web_player
