#pragma once

#include "platform/firebase/database/data_snapshot.h"

#include "toolkit/json/json.h"

#include <QStringList>

#include <ostream>

namespace firebase {

// Lets GoogleTest print snapshots and JSON values in failure messages.
inline void PrintTo(const DataSnapshot& snapshot, std::ostream* out)
{
    *out << snapshot.key().toStdString() << " = " << snapshot.value().dump();
}

} // namespace firebase

namespace ts {

// The keys of a snapshot's children, in the order it gives them.
inline QStringList keysOf(const firebase::DataSnapshot& snapshot)
{
    QStringList keys;
    for (const firebase::DataSnapshot& child : snapshot.children())
        keys.append(child.key());
    return keys;
}

} // namespace ts
