#pragma once

#include "platform/preferences/value_kind.h"

#include <QString>

#include <variant>

namespace preferences {

// One write waiting to reach the file, in the order the store applied it to
// its memory copy.
struct SetEntry {
    QString key;
    Value value;
};

struct RemoveEntry {
    QString key;
};

struct RemoveAllEntries {};

using Change = std::variant<SetEntry, RemoveEntry, RemoveAllEntries>;

} // namespace preferences
