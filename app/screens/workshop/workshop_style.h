#pragma once

#include "toolkit/color/color.h"

// Sizes (logical pixels) and colours of the workshop screens, in one place.
namespace workshop_style {

inline constexpr tk::Color kTagBackground{0xFFE3F2FD};
inline constexpr tk::Color kTagText{0xFF0D47A1};
inline constexpr tk::Color kSessionTagBackground{0xFFEEEEEE};
inline constexpr tk::Color kGreen{0xFF2E7D32};

inline constexpr int kCardPictureHeight = 120;
inline constexpr int kRowIconSize = 20;
inline constexpr double kTitleSize = 16;
inline constexpr double kDetailsTitleSize = 20;
inline constexpr double kPriceSize = 16;
inline constexpr double kDescriptionSize = 16;
inline constexpr int kTabAreaHeight = 500;
inline constexpr int kPanelInset = 10;
// Room the tab pages leave below for the floating price panel.
inline constexpr int kBuyPanelRoom = 150;
inline constexpr int kRecurringRoom = 20;
inline constexpr int kJoinRoom = 10;

} // namespace workshop_style
