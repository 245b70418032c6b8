/*
 * Picks one of two fixed factors from the window's screen type; anything but a tablet gets 1.0.
 */
#include "app/main/text_scale.h"

#include "toolkit/media/media_query.h"

namespace {

constexpr double kTabletTextScale = 1.25;
constexpr double kMobileTextScale = 1.0;

} // namespace

double textScaleFor(const tk::MediaQueryData& platform)
{
    return platform.screenType() == tk::ScreenType::Tablet ? kTabletTextScale : kMobileTextScale;
}
