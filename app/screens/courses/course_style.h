/*
 * Compile-time constants that the course screens and cards share. They are inline, so the header
 * can be included by many source files without duplicate definitions. A change here reaches each
 * screen that uses the name.
 */
#pragma once

#include "toolkit/color/color.h"

// Sizes (logical pixels) and colours of the course catalogue's screens and
// cards, in one place.
namespace course_style {

// Alpha comes first, then red, green and blue: kGreen is FF, 4C, AF, 50. All of these are fully
// opaque.
inline constexpr tk::Color kWhite{0xFFFFFFFF};
inline constexpr tk::Color kLightGrey{0xFFF5F5F5};
inline constexpr tk::Color kBorderGrey{0xFFE0E0E0};
inline constexpr tk::Color kGrey{0xFF9E9E9E};
inline constexpr tk::Color kDarkGrey{0xFF424242};
inline constexpr tk::Color kBlack{0xFF000000};
inline constexpr tk::Color kGreen{0xFF4CAF50};
inline constexpr tk::Color kAmber{0xFFFFC107};
inline constexpr tk::Color kDeepOrange{0xFFFF5722};

inline constexpr double kCardRadius = 8;
// Width over height, so 320 wide is 180 high. The decimal points matter: 16 / 9 in integers is 1.
inline constexpr double kThumbnailRatio = 16.0 / 9.0;
inline constexpr int kGap = 10;
inline constexpr int kSmallGap = 5;

// Subject grid: cells at most this wide, square on tablets, taller elsewhere.
inline constexpr int kSubjectCellMaxWidth = 250;
// Width over height: a cell 250 wide is 250 high at 1.0 and about 278 at 0.9.
inline constexpr double kSubjectRatioTablet = 1.0;
inline constexpr double kSubjectRatio = 0.9;
inline constexpr double kSubjectNameSize = 16;

inline constexpr int kTopicLogoSize = 50;
inline constexpr int kTopicGridLogoSize = 80;
inline constexpr double kTopicNameSize = 18;
inline constexpr int kTopicArrowSize = 25;

inline constexpr double kCourseNameSize = 18;
inline constexpr double kLinkedCourseNameSize = 20;
inline constexpr double kPriceSize = 18;
inline constexpr double kListPriceSize = 22;
inline constexpr int kFeatureTickBox = 16;
inline constexpr int kLinkedFeatureTickBox = 15;
inline constexpr double kValiditySize = 14;
inline constexpr double kValiditySeparatorSize = 16;
inline constexpr int kCategoryLogoSize = 60;

} // namespace course_style
