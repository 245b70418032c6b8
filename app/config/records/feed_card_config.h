#pragma once

#include "app/config/style/box_fit.h"

#include <optional>

// The feed cards. Minimal form: only the fields this flavor sets; a field known only by its place in the record is
// named after that place (positionN) until the screens that read it name it.
struct FeedCardConfig final {
    std::optional<BoxFit> position1;
    std::optional<double> position2;

    friend bool operator==(const FeedCardConfig&, const FeedCardConfig&) = default;
};
