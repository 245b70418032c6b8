#include "toolkit/date/date_format.h"

#include "toolkit/date/local_time.h"

#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/simpletz.h>
#include <unicode/smpdtfmt.h>

#include <map>
#include <memory>
#include <utility>

namespace tk {
namespace {

const icu::Locale& usEnglish()
{
    static const icu::Locale locale("en_US");
    return locale;
}

icu::UnicodeString toIcu(QStringView text)
{
    return icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()), static_cast<int32_t>(text.size()));
}

QString fromIcu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// A formatter for `pattern` on a proleptic Gregorian calendar (as QDate and
// Dart count days) in a zone fixed at `offsetSeconds` east of UTC, so no
// zone database of ICU's own gets a say in the fields.
std::unique_ptr<icu::SimpleDateFormat> makeFormat(const QString& pattern, int offsetSeconds)
{
    if (pattern.isEmpty()) {
        return nullptr;
    }
    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::SimpleDateFormat>(toIcu(pattern), usEnglish(), status);
    auto calendar = std::make_unique<icu::GregorianCalendar>(
        new icu::SimpleTimeZone(offsetSeconds * 1000, icu::UnicodeString(u"fixed")), usEnglish(), status);
    calendar->setGregorianChange(U_DATE_MIN, status);
    if (U_FAILURE(status)) {
        return nullptr;
    }
    format->adoptCalendar(calendar.release());
    return format;
}

} // namespace

DateFormat::DateFormat(QString pattern) : m_pattern(std::move(pattern))
{}

DateFormat DateFormat::fromSkeleton(QStringView skeleton)
{
    // Building a generator loads much locale data; it is not thread-safe, so
    // each thread keeps its own.
    thread_local const std::unique_ptr<icu::DateTimePatternGenerator> generator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::DateTimePatternGenerator> created(
            icu::DateTimePatternGenerator::createInstance(usEnglish(), status));
        return U_SUCCESS(status) ? std::move(created) : nullptr;
    }();
    if (!generator) {
        return DateFormat(QString());
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString pattern = generator->getBestPattern(toIcu(skeleton), status);
    return DateFormat(U_SUCCESS(status) ? fromIcu(pattern) : QString());
}

QString DateFormat::format(const QDateTime& dateTime) const
{
    if (!dateTime.isValid()) {
        return {};
    }
    // Making a formatter costs far more than using one, so each thread keeps
    // the ones it made, a bounded number of them.
    constexpr std::size_t kKeptFormats = 32;
    thread_local std::map<std::pair<QString, int>, std::unique_ptr<icu::SimpleDateFormat>> kept;
    const std::pair<QString, int> key(m_pattern, dateTime.offsetFromUtc());
    auto found = kept.find(key);
    if (found == kept.end()) {
        if (kept.size() >= kKeptFormats) {
            kept.clear();
        }
        found = kept.emplace(key, makeFormat(key.first, key.second)).first;
    }
    const icu::SimpleDateFormat* format = found->second.get();
    if (!format) {
        return {};
    }
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString text;
    format->format(static_cast<UDate>(dateTime.toMSecsSinceEpoch()), text, nullptr, status);
    return U_SUCCESS(status) ? fromIcu(text) : QString();
}

std::optional<QDateTime> DateFormat::parse(QStringView text) const
{
    // Read the fields as if in UTC, then take them as local wall-clock time.
    const auto format = makeFormat(m_pattern, 0);
    if (!format) {
        return std::nullopt;
    }
    UErrorCode status = U_ZERO_ERROR;
    format->setLenient(false);
    format->setBooleanAttribute(UDAT_PARSE_PARTIAL_LITERAL_MATCH, false, status);
    format->setBooleanAttribute(UDAT_PARSE_MULTIPLE_PATTERNS_FOR_MATCH, false, status);
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    const icu::UnicodeString input = toIcu(text);
    icu::ParsePosition position(0);
    const UDate parsed = format->parse(input, position);
    if (position.getErrorIndex() >= 0 || position.getIndex() != input.length()) {
        return std::nullopt;
    }
    const QDateTime fields = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(parsed), Qt::UTC);
    return localDateTime(fields.date(), fields.time());
}

} // namespace tk
