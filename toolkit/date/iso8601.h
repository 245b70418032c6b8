#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <optional>

namespace tk {

// Reads a date-time as Dart's DateTime.parse does:
//   date       [+-]YYYY[YY] then MM and DD, each '-' optional ("2024-01-05", "20240105")
//   time       after 'T' or a blank: HH, then optionally [:]MM, [:]SS, and
//              a fraction after '.' or ',' (digits past milliseconds are dropped)
//   zone       after the time, optionally after a blank: 'Z', or ±HH, ±HHMM, ±HH:MM
// Without a zone the result is local time; with one it is the same instant in
// UTC. Fields past their range carry over as in Dart (month 13 is January of
// the next year, day 32 a day into the next month, hour 24 the next day).
// Anything else, or a moment more than 10^8 days from 1970, gives empty;
// callers that must report a malformed date raise their own error.
[[nodiscard]] std::optional<QDateTime> parseIso8601(QStringView text);

// Dart's toIso8601String: "2024-01-05T10:30:00.000" for local time and
// "2024-01-05T10:30:00.000Z" for UTC, always with milliseconds. Date-times at
// an offset or in a named zone are written as the same instant in UTC. Years
// are astronomical (0 is 1 BC): four digits from -9999 to 9999 ("0042",
// "-0001"), otherwise six and a sign ("+010000"). An invalid QDateTime gives
// an empty text.
[[nodiscard]] QString toIso8601String(const QDateTime& dateTime);

} // namespace tk
