#pragma once

#include "platform/firebase/database/data_snapshot.h"

#include <QStringList>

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
