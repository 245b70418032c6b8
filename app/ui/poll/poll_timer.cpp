#include "app/ui/poll/poll_timer.h"

#include "app/firebase/firebase_helper.h"
#include "app/ui/poll/poll_tile_base.h"
#include "platform/firebase/database/value_listener.h"
#include "toolkit/json/json.h"
#include "toolkit/text/dart_text.h"

#include <QDebug>

#include <cmath>
#include <exception>

PollTimer::PollTimer(QString liveId, bool isOverlay, QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("PollTimer"));
    const QColor color = isOverlay ? QColor(Qt::white) : poll_colors::primaryText();
    setStyleSheet(QStringLiteral("color: %1; font-weight: 600; font-size: 13px;").arg(color.name()));
    hide();
    // No live id, no timer: a path with an empty key is never asked for.
    if (liveId.isEmpty())
        return;
    try {
        m_remaining = FirebaseHelper().getPollTimer(liveId);
    } catch (const std::exception& failure) {
        qWarning() << "The poll's timer is not watched:" << failure.what();
        return;
    }
    connect(m_remaining.get(), &firebase::ValueListener::valueChanged, this, &PollTimer::showRemaining);
    connect(m_remaining.get(), &firebase::ValueListener::failed, this,
            [this](const firebase::DatabaseException& error) {
                qWarning() << "The poll's timer stopped:" << error.what();
                hide();
            });
}

PollTimer::~PollTimer() = default;

std::optional<QString> PollTimer::timerText(const tk::Json& remaining)
{
    double seconds = 0;
    if (remaining.is_number()) {
        seconds = remaining.get<double>();
    } else if (remaining.is_string()) {
        bool numeric = false;
        seconds = remaining.get<QString>().trimmed().toDouble(&numeric);
        if (!numeric)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    // Beyond any count a poll can have, and beyond what a whole number holds.
    if (!std::isfinite(seconds) || std::abs(seconds) > 1e15)
        return std::nullopt;
    const qint64 whole = qint64(std::trunc(seconds));
    return QString::number(whole / 60) + QStringLiteral(" : ") + QString::number(whole % 60);
}

void PollTimer::showRemaining(const firebase::DataSnapshot& snapshot)
{
    const tk::Json remaining = snapshot.value();
    const std::optional<QString> text = timerText(remaining);
    if (!text && !remaining.is_null())
        qWarning().noquote() << QStringLiteral("The poll's timer is not a number: ") + tk::dartText(remaining);
    setText(text.value_or(QString()));
    setVisible(text.has_value());
}
