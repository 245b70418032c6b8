#include "toolkit/date/local_time.h"

namespace tk {

QDateTime localDateTime(QDate date, QTime time)
{
    const QDateTime local(date, time, Qt::LocalTime);
    if (local.isValid() || !date.isValid() || !time.isValid()) {
        return local;
    }
    // Zones change their offset at most once a day, so the day before has the
    // offset from before the gap.
    const int offsetBefore = QDateTime(date.addDays(-1), time, Qt::LocalTime).offsetFromUtc();
    return QDateTime(date, time, Qt::UTC).addSecs(-offsetBefore).toLocalTime();
}

} // namespace tk
