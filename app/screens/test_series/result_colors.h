/*
 * Opaque colours as compile-time constants, each written as 0xAARRGGBB, so the leading FF is full
 * opacity. Being inline, a constant is one shared object however many source files include the
 * header.
 */
#pragma once

#include "toolkit/color/color.h"

// The colours the result screens mark outcomes and figures with.
namespace ResultColors {
inline constexpr tk::Color green{0xFF4CAF50};
inline constexpr tk::Color red{0xFFF44336};
inline constexpr tk::Color redAccent{0xFFFF5252};
inline constexpr tk::Color grey{0xFF9E9E9E};
inline constexpr tk::Color darkGrey{0xFF616161};
inline constexpr tk::Color lightGrey{0xFFE0E0E0};
inline constexpr tk::Color cyan{0xFF00BCD4};
inline constexpr tk::Color blue{0xFF2196F3};
inline constexpr tk::Color blueAccent{0xFF448AFF};
inline constexpr tk::Color lightBlue{0xFFE3F2FD};
inline constexpr tk::Color darkNavy{0xFF14213D};
inline constexpr tk::Color purple{0xFF9C27B0};
inline constexpr tk::Color orange{0xFFFF9800};
inline constexpr tk::Color yellow{0xFFFFC107};
} // namespace ResultColors
