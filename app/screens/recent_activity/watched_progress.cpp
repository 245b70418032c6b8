/*
 * Turns a duration text and a position in seconds into a fraction and the time left, then shows
 * both. WatchedProgressValues does the arithmetic without touching a widget; WatchedProgress
 * computes it once in its constructor and builds the label and bar from the result.
 */
#include "app/screens/recent_activity/watched_progress.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The first number before `unit`, blanks allowed between; 0 without one.
qint64 watchedUnitCount(const QString& text, const QString& unit)
{
    // The unit goes into the pattern unescaped, so it must hold no special characters. The first
    // match counts: "5 min 7 min" gives 5.
    const QRegularExpression pattern(QStringLiteral("(\\d+)\\s*") + unit);
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() ? match.captured(1).toLongLong() : 0;
}

class WatchedProgressBar final : public QWidget {
public:
    explicit WatchedProgressBar(double fraction) : m_fraction(fraction) { setFixedHeight(3); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath track;
        track.addRoundedRect(QRectF(rect()), 2, 2);
        painter.fillPath(track, QColor(0xE1, 0xE1, 0xE1));
        // The fill is a plain rectangle, so the clip is what gives it the track's rounded ends. At
        // width 200 and fraction 0.25 it covers 50 pixels.
        painter.setClipPath(track);
        painter.fillRect(QRectF(0, 0, width() * m_fraction, height()), Qt::black);
    }

private:
    double m_fraction;
};

} // namespace

std::optional<qint64> WatchedProgressValues::durationSeconds(const QString& duration)
{
    // "1 hr 5 min 10 sec" gives 3600 + 300 + 10 = 3910; a unit that is absent adds 0.
    const qint64 seconds = watchedUnitCount(duration, QStringLiteral("hr")) * 3600 +
                           watchedUnitCount(duration, QStringLiteral("min")) * 60 +
                           watchedUnitCount(duration, QStringLiteral("sec"));
    if (seconds <= 0)
        return std::nullopt;
    return seconds;
}

WatchedProgressValues WatchedProgressValues::of(const QString& duration, const QString& currentPosition)
{
    const std::optional<qint64> total = durationSeconds(duration);
    // Without a usable total there is nothing to divide by; the default values give an empty bar
    // and no label.
    if (!total)
        return {};
    bool whole = false;
    qint64 position = currentPosition.trimmed().toLongLong(&whole);
    // An empty text or one such as "12.5" is not a whole number and counts as not started.
    if (!whole)
        position = 0;
    // Both results are held in range: at 900 of 600 seconds the fraction is 1 and 0 is left, at
    // -30 the fraction is 0 and 600 are left.
    return {.fraction = std::clamp(double(position) / double(*total), 0.0, 1.0),
            .remainingSeconds = std::clamp<qint64>(*total - position, 0, *total)};
}

QString WatchedProgressValues::label() const
{
    if (remainingSeconds <= 0)
        return {};
    const qint64 hours = remainingSeconds / 3600;
    // Leftover seconds are dropped: 3959 gives 1 hour and 5 minutes.
    const qint64 minutes = (remainingSeconds % 3600) / 60;
    if (hours > 0 && minutes > 0)
        return QString::number(hours) + QStringLiteral(" hr ") + QString::number(minutes) +
               QStringLiteral(" mins left");
    if (hours > 0)
        return QString::number(hours) + QStringLiteral(" hr left");
    // No hours and no minutes means under 60 seconds remain, which is rounded up so that the label
    // does not say 0.
    if (minutes == 0)
        return QStringLiteral("1 min left");
    return QString::number(minutes) + QStringLiteral(" mins left");
}

WatchedProgress::WatchedProgress(const QString& duration, const QString& currentPosition, QWidget* parent)
    : QWidget(parent), m_values(WatchedProgressValues::of(duration, currentPosition))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    if (m_values.remainingSeconds > 0) {
        auto* left = new QLabel(m_values.label());
        left->setObjectName(QStringLiteral("watchedTimeLeft"));
        left->setAlignment(Qt::AlignRight);
        QFont font = left->font();
        font.setPixelSize(10);
        left->setFont(font);
        left->setStyleSheet(QStringLiteral("color: #616161;"));
        column->addWidget(left);
    }
    column->addWidget(new WatchedProgressBar(m_values.fraction));
}
