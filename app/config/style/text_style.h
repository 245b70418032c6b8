#pragma once

#include "toolkit/color/color.h"

#include <optional>

// How a text is drawn; what is absent comes from the text's surroundings.
// Minimal form: the parts a flavor value or a shared style sets so far.
struct TextStyle final {
    std::optional<tk::Color> color;
    // Logical pixels.
    std::optional<double> fontSize;
    // 100 (thin) to 900 (black); 400 is regular, 700 bold.
    std::optional<int> fontWeight;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};
