#include "app/helpers/chat_times.h"

#include "toolkit/date/date_format.h"
#include "toolkit/time/clock.h"

#include <QDateTime>
#include <QHash>

#include <optional>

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

// The day `key` spells, remembered: a list reads keys back at every change
// of day it groups, ICU takes tens of microseconds for each, and a chat
// spans few days. UI thread only.
std::optional<QDate> dayOf(const QString& key)
{
    constexpr qsizetype kDaysRemembered = 4096;
    static QHash<QString, std::optional<QDate>> read;
    if (const auto known = read.constFind(key); known != read.cend())
        return *known;
    if (read.size() >= kDaysRemembered)
        read.clear();
    const std::optional<QDateTime> parsed = dayFormat().parse(key);
    const std::optional<QDate> day = parsed ? std::optional<QDate>(parsed->date()) : std::nullopt;
    read.insert(key, day);
    return day;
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
    const std::optional<QDate> firstDay = dayOf(first);
    const std::optional<QDate> secondDay = dayOf(second);
    if (!firstDay || !secondDay)
        return bool(firstDay) <=> bool(secondDay);
    return firstDay->toJulianDay() <=> secondDay->toJulianDay();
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
