#pragma once

#include <QString>
#include <QtGlobal>

#include <compare>

// The times a chat shows of its messages: the time label of a bubble and the
// day its list groups it under. Messages are dated by their postedAt, in
// milliseconds since the epoch, shown in local time.
namespace ChatTimes {

// "14:05": the 24-hour clock time.
[[nodiscard]] QString timeLabel(qint64 postedAt);

// The day a message is grouped under, as its header spells it: "05 March
// 2024".
[[nodiscard]] QString dayKey(qint64 postedAt);

// Which of two day keys is the earlier day, the keys read back as dates. A
// key that is not one comes before every day.
[[nodiscard]] std::weak_ordering dayOrder(const QString& first, const QString& second);

// The header of a day: "Today" and "Yesterday" by the toolkit clock, else
// the key itself.
[[nodiscard]] QString dayLabel(const QString& dayKey);

} // namespace ChatTimes
