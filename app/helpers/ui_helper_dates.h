#pragma once

#include <QDateTime>
#include <QString>

#include <QtGlobal>

// Dates and durations as screens show them. Date-time texts are ISO-8601 as
// tk::parseIso8601 reads them (without a zone they are local time); a text it
// cannot read, a null one included, raises tk::FormatError. "Now" is tk::now(),
// and instants compare to the millisecond, the precision both sides carry, so
// an instant equal to now is neither passed nor future.
namespace UIHelper {

[[nodiscard]] bool isDatePassed(const QString& dateTime);
[[nodiscard]] bool isFuture(const QString& dateTime);

// How long ago the instant was, in the largest whole unit that is at least
// one: "1 day ago", "5 hours ago", "1 minute ago", "59 seconds ago",
// "1 sec ago"; empty for less than a second ago and for the future.
[[nodiscard]] QString getTimePassed(const QString& dateTime);

// `dateTime` in US English from an ICU pattern ("dd MMM yyyy", "hh:mm a",
// "d MMMM y 'at' hh:mm a") or one of the named skeletons of the date library
// ("yMMMd" gives "Mar 1, 2024"), with the wall-clock fields the value holds.
// An invalid date-time gives an empty text.
[[nodiscard]] QString getFormattedDate(const QDateTime& dateTime, const QString& pattern);

enum class DurationForm { Short, Long };

// Hours (not wrapped at 24), minutes and seconds, each at least two digits:
// 3725 gives "01:02:05", or "01 Hours : 02 Minutes : 05 Seconds" in the long
// form.
[[nodiscard]] QString formatDuration(qint64 seconds, DurationForm form = DurationForm::Short);

} // namespace UIHelper
