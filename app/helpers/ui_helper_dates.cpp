#include "app/helpers/ui_helper_dates.h"

#include "toolkit/date/date_format.h"
#include "toolkit/date/iso8601.h"
#include "toolkit/json/format_error.h"
#include "toolkit/time/clock.h"

#include <QSet>

#include <array>

namespace UIHelper {
namespace {

constexpr qint64 kSecondsPerMinute = 60;
constexpr qint64 kSecondsPerHour = 3600;
constexpr qint64 kMinutesPerHour = 60;

struct TimeUnit {
    qint64 milliseconds;
    const char* one;
    const char* many;
};

// Largest first: the first unit with a whole count of at least one names the age.
constexpr std::array<TimeUnit, 4> kTimeUnits = {{
    {86'400'000, " day ago", " days ago"},
    {3'600'000, " hour ago", " hours ago"},
    {60'000, " minute ago", " minutes ago"},
    {1'000, " sec ago", " seconds ago"},
}};

// The date library takes these names as skeletons, which the locale turns
// into a pattern, and anything else as a pattern. Skeletons with a zone are
// left out: the app writes no zones.
bool isNamedSkeleton(const QString& pattern)
{
    static const QSet<QString> skeletons = {
        QStringLiteral("d"),      QStringLiteral("E"),          QStringLiteral("EEEE"),   QStringLiteral("LLL"),
        QStringLiteral("LLLL"),   QStringLiteral("M"),          QStringLiteral("Md"),     QStringLiteral("MEd"),
        QStringLiteral("MMM"),    QStringLiteral("MMMd"),       QStringLiteral("MMMEd"),  QStringLiteral("MMMM"),
        QStringLiteral("MMMMd"),  QStringLiteral("MMMMEEEEd"),  QStringLiteral("QQQ"),    QStringLiteral("QQQQ"),
        QStringLiteral("y"),      QStringLiteral("yM"),         QStringLiteral("yMd"),    QStringLiteral("yMEd"),
        QStringLiteral("yMMM"),   QStringLiteral("yMMMd"),      QStringLiteral("yMMMEd"), QStringLiteral("yMMMM"),
        QStringLiteral("yMMMMd"), QStringLiteral("yMMMMEEEEd"), QStringLiteral("yQQQ"),   QStringLiteral("yQQQQ"),
        QStringLiteral("H"),      QStringLiteral("Hm"),         QStringLiteral("Hms"),    QStringLiteral("j"),
        QStringLiteral("jm"),     QStringLiteral("jms"),        QStringLiteral("m"),      QStringLiteral("ms"),
        QStringLiteral("s"),
    };
    return skeletons.contains(pattern);
}

qint64 parsedMSecs(const QString& dateTime)
{
    const std::optional<QDateTime> parsed = tk::parseIso8601(dateTime);
    if (!parsed) {
        throw tk::FormatError("not an ISO-8601 date-time: \"" + dateTime.toStdString() + '"');
    }
    return parsed->toMSecsSinceEpoch();
}

qint64 nowMSecs()
{
    return tk::now().toMSecsSinceEpoch();
}

// A remainder from 0 to divisor - 1, also for negative values.
qint64 euclideanModulo(qint64 value, qint64 divisor)
{
    const qint64 remainder = value % divisor;
    return remainder < 0 ? remainder + divisor : remainder;
}

QString twoDigits(qint64 value)
{
    return QString::number(value).rightJustified(2, u'0');
}

} // namespace

bool isDatePassed(const QString& dateTime)
{
    return parsedMSecs(dateTime) < nowMSecs();
}

bool isFuture(const QString& dateTime)
{
    return parsedMSecs(dateTime) > nowMSecs();
}

QString getTimePassed(const QString& dateTime)
{
    const qint64 age = nowMSecs() - parsedMSecs(dateTime);
    for (const TimeUnit& unit : kTimeUnits) {
        // Truncates toward zero, so the future never counts.
        const qint64 count = age / unit.milliseconds;
        if (count >= 1) {
            return QString::number(count) % QLatin1String(count == 1 ? unit.one : unit.many);
        }
    }
    return {};
}

QString getFormattedDate(const QDateTime& dateTime, const QString& pattern)
{
    const tk::DateFormat format =
        isNamedSkeleton(pattern) ? tk::DateFormat::fromSkeleton(pattern) : tk::DateFormat(pattern);
    return format.format(dateTime);
}

QString formatDuration(qint64 seconds, DurationForm form)
{
    const QString hours = twoDigits(seconds / kSecondsPerHour);
    const QString minutes = twoDigits(euclideanModulo(seconds / kSecondsPerMinute, kMinutesPerHour));
    const QString secs = twoDigits(euclideanModulo(seconds, kSecondsPerMinute));
    if (form == DurationForm::Long) {
        return hours % QLatin1String(" Hours : ") % minutes % QLatin1String(" Minutes : ") % secs %
               QLatin1String(" Seconds");
    }
    return hours % u':' % minutes % u':' % secs;
}

} // namespace UIHelper
