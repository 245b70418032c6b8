#pragma once

#include "toolkit/color/color.h"

// The shared UI kit's fixed colours, all fully opaque.
namespace AppColors {

// Selected tab buttons, the tab indicator and primary buttons given no colour.
inline constexpr tk::Color primaryColor{0xFF000000};
inline constexpr tk::Color onPrimaryColor{0xFFFFFFFF};
// Unselected tab buttons and secondary buttons.
inline constexpr tk::Color secondaryColor{0xFFFFFFFF};
inline constexpr tk::Color onSecondaryColor{0xFF000000};
inline constexpr tk::Color bgColor{0xFFF5F5F5};
inline constexpr tk::Color dashboardBgColor{0xFFF5F5F5};
// Links in text.
inline constexpr tk::Color hyperLinkColor{0xFF166BF5};

} // namespace AppColors
