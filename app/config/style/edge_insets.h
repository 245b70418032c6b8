#pragma once

// Spacing on the four sides of a box, in logical pixels.
struct EdgeInsets final {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    friend constexpr bool operator==(const EdgeInsets&, const EdgeInsets&) = default;
};
