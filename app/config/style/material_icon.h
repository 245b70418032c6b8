#pragma once

// A glyph of the Material Icons font, by its code point.
struct MaterialIcon final {
    char32_t codePoint = 0;

    friend constexpr bool operator==(const MaterialIcon&, const MaterialIcon&) = default;
};
