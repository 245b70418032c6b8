#include "app/screens/players/live_players/live_player_parts.h"

#include "app/firebase/firebase_helper.h"
#include "app/helpers/ui_helper_layout.h"
#include "app/screens/live_chats/live_chats.h"
#include "app/ui/hand_raise/hand_raise_call_widget.h"
#include "app/ui/hand_raise/hand_raise_request_widget.h"
#include "app/ui/poll/poll.h"
#include "app/ui/preview_timer_widget.h"

#include <QDebug>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <exception>

namespace live_player {
namespace {

constexpr int kPollOverlayTop = 300;

// A layer over the player's box holding one part (the quick poll, the
// preview bar) at `alignment`, `top` points below the top: the layer covers
// the box, but only the part takes taps, so the controls beneath stay
// usable.
class PartLayer final : public QWidget {
public:
    PartLayer(QWidget* part, int top) : m_part(part)
    {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, top, 0, 0);
        column->addWidget(part, 0, Qt::AlignTop | Qt::AlignHCenter);
        column->addStretch(1);
        part->installEventFilter(this);
        updateMask();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
            updateMask();
            break;
        default:
            break;
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    // An empty mask would let the whole layer take taps: while the part is
    // hidden it keeps one pixel in its corner.
    void updateMask()
    {
        const QRect shown = m_part->geometry();
        setMask(m_part->isVisibleTo(this) && !shown.isEmpty() ? QRegion(shown) : QRegion(0, 0, 1, 1));
    }

    QWidget* m_part;
};

QWidget* liveBadge()
{
    auto* badge = new QWidget;
    badge->setObjectName(QStringLiteral("liveBadge"));
    auto* row = new QHBoxLayout(badge);
    row->setContentsMargins(12, 8, 12, 4);
    row->setSpacing(6);
    auto* dot = new QWidget;
    dot->setFixedSize(10, 10);
    dot->setAttribute(Qt::WA_StyledBackground);
    dot->setStyleSheet(QStringLiteral("background: #F44336; border-radius: 5px;"));
    row->addWidget(dot);
    auto* live = new QLabel(QStringLiteral("Live"));
    live->setStyleSheet(QStringLiteral("font-weight: bold; color: #000000;"));
    row->addWidget(live);
    row->addStretch(1);
    return badge;
}

QWidget* titleRow(const LiveVideoPlayerModel& model, const QString& liveId)
{
    auto* rowWidget = new QWidget;
    auto* row = new QHBoxLayout(rowWidget);
    row->setContentsMargins(12, 4, 12, 4);
    auto* title = new QLabel(model.title.value_or(QString()));
    title->setTextFormat(Qt::PlainText);
    title->setObjectName(QStringLiteral("liveClassTitle"));
    title->setWordWrap(true);
    row->addWidget(title, 1);
    row->addWidget(new HandRaiseRequestWidget(liveId), 0, Qt::AlignRight | Qt::AlignVCenter);
    title->setStyleSheet(QStringLiteral("font-weight: bold; color: #000000; font-size: %1px;")
                             .arg(UIHelper::isTabletScreen(title) ? 14.5 : 15.5));
    return rowWidget;
}

} // namespace

QString liveIdOf(const LiveVideoPlayerModel& model)
{
    return model.recordingSchedule.value_or(QString());
}

ViewerEntry::ViewerEntry(QString liveId) : m_liveId(std::move(liveId))
{
    if (!m_liveId.isEmpty())
        writeViewerEntry([](const FirebaseHelper& database, const QString& id) { database.addLiveUser(id); });
}

ViewerEntry::~ViewerEntry()
{
    if (!m_liveId.isEmpty())
        writeViewerEntry([](const FirebaseHelper& database, const QString& id) { database.removeLiveUser(id); });
}

void ViewerEntry::writeViewerEntry(void (*write)(const FirebaseHelper& database, const QString& liveId)) const
{
    // A live id or user id no path takes, or no database: the class plays
    // without its viewer entry.
    try {
        write(FirebaseHelper(), m_liveId);
    } catch (const std::exception& error) {
        qWarning().noquote() << QStringLiteral("The viewer entry was not written: ") + QString::fromUtf8(error.what());
    }
}

QWidget* previewLayer(const LiveVideoPlayerModel& model)
{
    if (!model.enablePreview)
        return nullptr;
    const QString videoId = model.videoId ? *model.videoId : model.id.value_or(QString());
    return new PartLayer(new PreviewTimerWidget(videoId, model.courseId), 0);
}

QList<QWidget*> fullScreenLayers(const LiveVideoPlayerModel& model, Qt::Alignment chatToggle)
{
    auto* poll = new PartLayer(new Poll(liveIdOf(model), true), kPollOverlayTop);
    poll->setObjectName(QStringLiteral("livePollLayer"));
    QList<QWidget*> layers{poll};
    if (!liveIdOf(model).isEmpty())
        layers.append(
            new LiveChats({.live = model, .onPlayer = true, .toggleAlignment = chatToggle, .sheetInput = true}));
    return layers;
}

QWidget* classPanel(const LiveVideoPlayerModel& model, player::VideoController* video)
{
    const QString liveId = liveIdOf(model);
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("liveClassPanel"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(liveBadge());
    column->addWidget(new HandRaiseCallWidget(liveId, video));
    column->addWidget(titleRow(model, liveId));
    if (!liveId.isEmpty())
        column->addWidget(new LiveChats({.live = model}), 1);
    else
        column->addStretch(1);
    return panel;
}

} // namespace live_player
