#pragma once

#include "app/models/live/chat_data.h"

#include <QList>

namespace ts {

// The "postedAt" of each message, in the list's order.
inline QList<qint64> timesOf(const QList<ChatData>& messages)
{
    QList<qint64> times;
    for (const ChatData& message : messages)
        times.append(message.postedAt);
    return times;
}

} // namespace ts
