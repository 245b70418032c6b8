#pragma once

#include <QtGlobal>

namespace tk {

// A 32-bit ARGB colour as a plain value, so configuration and controllers can
// carry colours without depending on the GUI module; widgets convert it with
// toQColor (toolkit/color/qcolor.h).
class Color final {
public:
    constexpr Color() = default;
    constexpr explicit Color(quint32 argb) : m_argb(argb) {}

    [[nodiscard]] static constexpr Color fromRgb(int red, int green, int blue, int alpha = 255)
    {
        return Color((quint32(alpha & 0xFF) << 24) | (quint32(red & 0xFF) << 16) | (quint32(green & 0xFF) << 8) |
                     quint32(blue & 0xFF));
    }

    [[nodiscard]] constexpr quint32 argb() const { return m_argb; }
    [[nodiscard]] constexpr int alpha() const { return int(m_argb >> 24); }
    [[nodiscard]] constexpr int red() const { return int((m_argb >> 16) & 0xFF); }
    [[nodiscard]] constexpr int green() const { return int((m_argb >> 8) & 0xFF); }
    [[nodiscard]] constexpr int blue() const { return int(m_argb & 0xFF); }

    // The same colour with its alpha set from an opacity in [0, 1].
    [[nodiscard]] constexpr Color withOpacity(double opacity) const
    {
        const double clamped = opacity < 0 ? 0 : (opacity > 1 ? 1 : opacity);
        return fromRgb(red(), green(), blue(), int(clamped * 255 + 0.5));
    }

    friend constexpr bool operator==(Color, Color) = default;

private:
    quint32 m_argb = 0xFF000000;
};

} // namespace tk
