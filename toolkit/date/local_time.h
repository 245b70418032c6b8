#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace tk {

// The local date-time with these wall-clock fields. A time that the clocks
// skip when they jump forward (which QDateTime calls invalid) is read with the
// offset in force before the jump, so 02:30 on a night that goes from 02:00
// to 03:00 gives 03:30, as Dart's DateTime does.
[[nodiscard]] QDateTime localDateTime(QDate date, QTime time);

} // namespace tk
