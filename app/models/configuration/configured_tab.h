#pragma once

#include <QString>

// One tab of a screen whose tabs the remote configuration switches on, names
// and places.
template<typename Kind>
struct ConfiguredTab final {
    Kind kind;
    QString title;

    friend bool operator==(const ConfiguredTab&, const ConfiguredTab&) = default;
};
