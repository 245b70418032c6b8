/*
 * Holds the fixed measurements and colours that the two notification history tiles read when they
 * build their layouts; the unprefixed values serve the default card and the kOrlenby ones the
 * other card, while the picture proportions are shared.
 */
#pragma once

#include "toolkit/color/color.h"

// The sizes and colours of the notification history's cards, in logical
// pixels.
namespace notification_card_style {

// The default card.
inline constexpr int kSideMargin = 10;
inline constexpr int kVerticalMargin = 5;
inline constexpr int kGap = 10;
inline constexpr int kPictureGap = 8;
inline constexpr double kPictureHeight = 100;
// Of the screen's height.
inline constexpr double kAvatarRadiusShare = 0.03;
inline constexpr double kTextSize = 15;
inline constexpr double kTimeSize = 12;
inline constexpr tk::Color kTimeColour{0xFF9E9E9E};

// The Orlenby card.
inline constexpr int kOrlenbySideMargin = 12;
inline constexpr int kOrlenbyVerticalMargin = 6;
// Used both as the box's inner margin on all sides and as the gap between the logo and the text
// column.
inline constexpr int kOrlenbyPadding = 14;
inline constexpr int kOrlenbyRadius = 16;
inline constexpr int kOrlenbyLogoSize = 48;
// Also rounds the corners of the notification's own picture.
inline constexpr int kOrlenbyLogoRadius = 10;
inline constexpr int kOrlenbyBodyGap = 8;
inline constexpr int kOrlenbyGap = 10;
inline constexpr double kOrlenbyPictureHeight = 180;
inline constexpr double kOrlenbyTitleSize = 14;
inline constexpr double kOrlenbyBodySize = 12;
inline constexpr double kOrlenbyTimeSize = 12;
inline constexpr tk::Color kOrlenbyTitleColour{0xFF212121};
inline constexpr tk::Color kOrlenbyBodyColour{0xFF757575};
inline constexpr tk::Color kOrlenbyTimeColour{0xFF1E63C8};
inline constexpr tk::Color kOrlenbyBorderColour{0xFFE0E0E0};

// The 16.0 keeps the division in floating point; 16 / 9 would give 1.
inline constexpr double kAspectRatio = 16.0 / 9;

} // namespace notification_card_style
