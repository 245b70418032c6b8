#pragma once

#include "toolkit/color/color.h"

// Sizes (logical pixels) and colours of the free-class screens, in one place.
namespace free_course_style {

inline constexpr double kCategorySize = 16;
inline constexpr int kExamBoxWidth = 160;
inline constexpr int kExamBoxHeight = 150;
inline constexpr int kExamLogoSize = 60;
inline constexpr int kExamBoxRadius = 10;

inline constexpr int kLiveImageWidth = 150;
inline constexpr int kLiveImageHeight = 90;
inline constexpr double kClassTitleSize = 15;
inline constexpr int kUpcomingIconSize = 15;
inline constexpr double kUpcomingTextSize = 12;
inline constexpr tk::Color kRed{0xFFF44336};

inline constexpr int kRecordedCardHeight = 130;
inline constexpr int kRecordedImageSize = 170;
// The recorded card's picture and text share its width three to four.
inline constexpr int kRecordedImageFlex = 3;
inline constexpr int kRecordedTextFlex = 4;

inline constexpr int kPlayIconSize = 18;

} // namespace free_course_style
