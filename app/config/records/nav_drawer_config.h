#pragma once

#include "toolkit/color/color.h"

#include <optional>

// Colours and switches of the side drawer. Minimal form: only the fields this flavor sets; a field known only by its
// place in the record is named after that place (positionN) until the screens that read it name it.
struct NavDrawerConfig final {
    std::optional<tk::Color> position1;
    std::optional<tk::Color> position2;
    std::optional<bool> position3;
    std::optional<tk::Color> position6;

    friend bool operator==(const NavDrawerConfig&, const NavDrawerConfig&) = default;
};
