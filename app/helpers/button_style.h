#pragma once

#include "toolkit/color/color.h"

#include <optional>

// A solid line along a box's edge, drawn inside it.
struct BorderSide final {
    tk::Color color;
    // Logical pixels.
    double width = 1;

    friend bool operator==(const BorderSide&, const BorderSide&) = default;
};

// How a raised button looks; what is absent is the button's own default.
struct ButtonStyle final {
    tk::Color backgroundColor;
    // Logical pixels.
    double cornerRadius = 0;
    std::optional<double> elevation;
    std::optional<BorderSide> border;
    // 100 (thin) to 900 (black), as TextStyle's.
    std::optional<int> labelWeight;

    friend bool operator==(const ButtonStyle&, const ButtonStyle&) = default;
};
