#include "toolkit/date/iso8601.h"

#include "toolkit/date/local_time.h"

#include <algorithm>
#include <cstdlib>

namespace tk {
namespace {

// Dart's DateTime covers 10^8 days either side of 1970.
constexpr qint64 kMaxMSecsFromEpoch = 8'640'000'000'000'000;
constexpr qint64 kMSecsPerDay = 86'400'000;
constexpr qint64 kEpochJulianDay = 2'440'588;
constexpr int kShortestYear = 4;
constexpr int kLongestYear = 6;

qint64 floorDiv(qint64 value, qint64 divisor)
{
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

qint64 floorMod(qint64 value, qint64 divisor)
{
    return value - floorDiv(value, divisor) * divisor;
}

// The fields as written; they may lie outside their ranges.
struct Fields {
    qint64 year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    bool utc = false;
    // Minutes east of UTC.
    int zoneOffset = 0;
};

class Scanner final {
public:
    explicit Scanner(QStringView text) : m_text(text) {}

    [[nodiscard]] bool atEnd() const { return m_at == m_text.size(); }
    [[nodiscard]] bool next(char16_t c) const { return !atEnd() && m_text[m_at] == c; }

    bool take(char16_t c)
    {
        if (!next(c)) {
            return false;
        }
        ++m_at;
        return true;
    }

    // An optional '+' or '-'; true for '-'.
    bool takeSign()
    {
        if (take(u'-')) {
            return true;
        }
        take(u'+');
        return false;
    }

    [[nodiscard]] qsizetype digitsAhead() const
    {
        qsizetype count = 0;
        while (m_at + count < m_text.size() && isDigit(m_text[m_at + count])) {
            ++count;
        }
        return count;
    }

    // Exactly `count` digits, or empty (consuming nothing) when fewer follow.
    std::optional<qint64> number(qsizetype count)
    {
        if (digitsAhead() < count) {
            return std::nullopt;
        }
        qint64 value = 0;
        for (qsizetype end = m_at + count; m_at < end; ++m_at) {
            value = value * 10 + (m_text[m_at].unicode() - u'0');
        }
        return value;
    }

    std::optional<int> twoDigits()
    {
        const auto value = number(2);
        return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
    }

    // "[:]dd", or empty when no two digits follow. A ':' without them makes
    // the whole text fail.
    std::optional<int> field()
    {
        const bool separated = take(u':');
        const auto value = twoDigits();
        m_failed = m_failed || (separated && !value);
        return value;
    }

    [[nodiscard]] bool failed() const { return m_failed; }

    // Fraction digits as milliseconds: the first three count, the rest do not.
    std::optional<int> milliseconds()
    {
        const qsizetype count = digitsAhead();
        if (count == 0) {
            return std::nullopt;
        }
        int value = 0;
        for (qsizetype index = 0; index < 3; ++index) {
            value = value * 10 + (index < count ? m_text[m_at + index].unicode() - u'0' : 0);
        }
        m_at += count;
        return value;
    }

private:
    static bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

    QStringView m_text;
    qsizetype m_at = 0;
    bool m_failed = false;
};

// Reads the zone after the time; false when what follows is not one.
bool readZone(Scanner& scanner, Fields& fields)
{
    if (scanner.atEnd()) {
        return true;
    }
    scanner.take(u' ');
    if (scanner.take(u'Z') || scanner.take(u'z')) {
        fields.utc = true;
        return true;
    }
    const bool west = scanner.next(u'-');
    if (!scanner.take(u'+') && !scanner.take(u'-')) {
        return false;
    }
    const auto hours = scanner.twoDigits();
    if (!hours) {
        return false;
    }
    const int minutes = scanner.field().value_or(0);
    if (scanner.failed()) {
        return false;
    }
    fields.utc = true;
    fields.zoneOffset = (west ? -1 : 1) * (*hours * 60 + minutes);
    return true;
}

// Reads the time and zone after 'T' or ' '; false when they are malformed.
bool readTime(Scanner& scanner, Fields& fields)
{
    const auto hour = scanner.twoDigits();
    if (!hour) {
        return false;
    }
    fields.hour = *hour;
    if (const auto minute = scanner.field()) {
        fields.minute = *minute;
        if (const auto second = scanner.field()) {
            fields.second = *second;
            if (scanner.take(u'.') || scanner.take(u',')) {
                const auto milliseconds = scanner.milliseconds();
                if (!milliseconds) {
                    return false;
                }
                fields.millisecond = *milliseconds;
            }
        }
    }
    return !scanner.failed() && readZone(scanner, fields) && scanner.atEnd();
}

// Reads the whole text with a year of exactly `yearDigits` digits.
std::optional<Fields> readFields(QStringView text, qsizetype yearDigits)
{
    Scanner scanner(text);
    Fields fields;
    const bool negative = scanner.takeSign();
    const auto year = scanner.number(yearDigits);
    if (!year) {
        return std::nullopt;
    }
    fields.year = negative ? -*year : *year;
    scanner.take(u'-');
    const auto month = scanner.twoDigits();
    scanner.take(u'-');
    const auto day = scanner.twoDigits();
    if (!month || !day) {
        return std::nullopt;
    }
    fields.month = *month;
    fields.day = *day;
    if (scanner.atEnd()) {
        return fields;
    }
    if (!scanner.take(u'T') && !scanner.take(u' ')) {
        return std::nullopt;
    }
    if (!readTime(scanner, fields)) {
        return std::nullopt;
    }
    return fields;
}

// Dart's years are astronomical; QDate has no year 0 and counts 1 BC as -1.
int toQDateYear(qint64 year)
{
    return static_cast<int>(year <= 0 ? year - 1 : year);
}

int fromQDateYear(int year)
{
    return year < 0 ? year + 1 : year;
}

// Whether `dateTime` (valid) lies within Dart's range. A local time's moment
// costs a time-zone lookup, a file check of the zone each time; it lies
// within a day of its wall-clock fields read as UTC, so it is looked up only
// near the range's ends.
bool withinDartRange(const QDateTime& dateTime)
{
    if (dateTime.timeSpec() == Qt::LocalTime) {
        const qint64 wallClock =
            (dateTime.date().toJulianDay() - kEpochJulianDay) * kMSecsPerDay + dateTime.time().msecsSinceStartOfDay();
        if (std::abs(wallClock) <= kMaxMSecsFromEpoch - kMSecsPerDay) {
            return true;
        }
    }
    return std::abs(dateTime.toMSecsSinceEpoch()) <= kMaxMSecsFromEpoch;
}

std::optional<QDateTime> toDateTime(const Fields& fields)
{
    const qint64 months = fields.year * 12 + (fields.month - 1);
    const QDate date =
        QDate(toQDateYear(floorDiv(months, 12)), static_cast<int>(floorMod(months, 12)) + 1, 1).addDays(fields.day - 1);
    const qint64 msecs = ((qint64(fields.hour) * 60 + fields.minute - fields.zoneOffset) * 60 + fields.second) * 1000 +
                         fields.millisecond;
    const QDate day = date.addDays(floorDiv(msecs, kMSecsPerDay));
    const QTime time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(floorMod(msecs, kMSecsPerDay)));
    const QDateTime result = fields.utc ? QDateTime(day, time, Qt::UTC) : localDateTime(day, time);
    if (!result.isValid() || !withinDartRange(result)) {
        return std::nullopt;
    }
    return result;
}

} // namespace

std::optional<QDateTime> parseIso8601(QStringView text)
{
    // A compact date ("20240105") leaves the year's length open: like a
    // backtracking pattern, try the longest year that lets the rest match.
    Scanner lookahead(text);
    lookahead.takeSign();
    const qsizetype yearDigits = lookahead.digitsAhead();
    for (qsizetype digits = std::min<qsizetype>(yearDigits, kLongestYear); digits >= kShortestYear; --digits) {
        if (const auto fields = readFields(text, digits)) {
            return toDateTime(*fields);
        }
    }
    return std::nullopt;
}

QString toIso8601String(const QDateTime& dateTime)
{
    if (!dateTime.isValid()) {
        return {};
    }
    const bool local = dateTime.timeSpec() == Qt::LocalTime;
    const QDateTime value = local ? dateTime : dateTime.toUTC();
    const QDate date = value.date();
    const QTime time = value.time();
    const int year = fromQDateYear(date.year());
    const bool fourDigits = year >= -9999 && year <= 9999;
    const char* sign = year < 0 ? "-" : (fourDigits ? "" : "+");
    return QString::asprintf("%s%0*d-%02d-%02dT%02d:%02d:%02d.%03d%s", sign, fourDigits ? 4 : 6, std::abs(year),
                             date.month(), date.day(), time.hour(), time.minute(), time.second(), time.msec(),
                             local ? "" : "Z");
}

} // namespace tk
