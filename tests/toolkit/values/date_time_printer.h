#pragma once

#include <QDateTime>

#include <ostream>

// Readable GoogleTest messages for compared date-times; in the global
// namespace, Qt's, for argument-dependent lookup.
inline void PrintTo(const QDateTime& dateTime, std::ostream* out)
{
    *out << dateTime.toString(Qt::ISODateWithMs).toStdString();
    if (dateTime.timeSpec() == Qt::LocalTime) {
        *out << " (local)";
    }
}
