#pragma once

// A point in a box relative to its size: x and y run from -1 (left, top) to
// 1 (right, bottom), so (0, 0) is the centre.
struct Alignment final {
    double x = 0;
    double y = 0;

    [[nodiscard]] static constexpr Alignment center() { return {0, 0}; }
    [[nodiscard]] static constexpr Alignment centerLeft() { return {-1, 0}; }
    [[nodiscard]] static constexpr Alignment centerRight() { return {1, 0}; }

    friend constexpr bool operator==(const Alignment&, const Alignment&) = default;
};
