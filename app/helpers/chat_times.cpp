#include "app/helpers/chat_times.h"

#include "toolkit/date/date_format.h"
#include "toolkit/time/clock.h"

#include <QDateTime>

namespace ChatTimes {
namespace {

const tk::DateFormat& dayFormat()
{
    static const tk::DateFormat format(QStringLiteral("dd MMMM yyyy"));
    return format;
}

QDateTime localTime(qint64 postedAt)
{
    return QDateTime::fromMSecsSinceEpoch(postedAt);
}

} // namespace

QString timeLabel(qint64 postedAt)
{
    static const tk::DateFormat format(QStringLiteral("HH:mm"));
    return format.format(localTime(postedAt));
}

QString dayKey(qint64 postedAt)
{
    return dayFormat().format(localTime(postedAt));
}

std::weak_ordering dayOrder(const QString& first, const QString& second)
{
    // The same text is the same day; only keys that differ are read back.
    if (first == second)
        return std::weak_ordering::equivalent;
    const std::optional<QDateTime> firstDay = dayFormat().parse(first);
    const std::optional<QDateTime> secondDay = dayFormat().parse(second);
    if (!firstDay || !secondDay)
        return bool(firstDay) <=> bool(secondDay);
    return firstDay->date().toJulianDay() <=> secondDay->date().toJulianDay();
}

QString dayLabel(const QString& dayKey)
{
    const QDateTime now = tk::now();
    if (dayKey == dayFormat().format(now))
        return QStringLiteral("Today");
    // A day back by the clock, not by the calendar: 86 400 seconds earlier.
    if (dayKey == dayFormat().format(now.addSecs(-86400)))
        return QStringLiteral("Yesterday");
    return dayKey;
}

} // namespace ChatTimes
