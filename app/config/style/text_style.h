#pragma once

#include "toolkit/color/color.h"

#include <optional>

// How a text is drawn; what is absent comes from the text's surroundings.
// Minimal form: only the colour, the one part a flavor value sets so far.
struct TextStyle final {
    std::optional<tk::Color> color;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};
