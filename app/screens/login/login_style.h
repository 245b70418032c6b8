#pragma once

#include "toolkit/color/color.h"

// Sizes and colours of the password login and reset pages, in logical
// pixels.
namespace login_style {

inline constexpr int kPagePadding = 20;
inline constexpr int kHeadingGap = 20;
inline constexpr double kHeadingSize = 22;
inline constexpr int kButtonHeight = 50;
inline constexpr int kButtonMaxWidth = 500;
inline constexpr int kButtonGap = 20;
inline constexpr double kButtonTextSize = 16;
inline constexpr int kLogoWidth = 180;
inline constexpr int kForgotGap = 6;
inline constexpr double kForgotTextSize = 14;
inline constexpr tk::Color kButtonText{0xFFFFFFFF};
inline constexpr tk::Color kResetLink{0xFFF44336};
inline constexpr tk::Color kHeadingColor{0xFF000000};

} // namespace login_style
