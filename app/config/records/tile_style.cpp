/*
 * Settles the final look of a home tile from up to three sources: built-in defaults, a style given
 * in code and the values of a remote tile. combine fills the gaps of a given style with the
 * defaults, and fromRemote lays the remote values over a style through copyWith. Each of them
 * returns a new style and leaves its input unchanged.
 */
#include "app/config/records/tile_style.h"

#include "app/config/default_config.h"
#include "app/config/flavor_config.h"
#include "app/models/home/tile_model.h"

#include <cmath>
#include <numbers>

namespace {

constexpr tk::Color kTileStyleWhite(0xFFFFFFFF);

LinearGradient defaultTileGradient()
{
    return {.colors = {tk::Color(0xFF336D93), tk::Color(0xFF56B9F9)},
            .begin = Alignment::centerLeft(),
            .end = Alignment::centerRight()};
}

QList<BoxShadow> defaultTileShadows()
{
    return {{.color = tk::Color(0x401E3039), .offset = QPointF(0, 4), .blurRadius = 4, .spreadRadius = 0}};
}

// The gradient of a gradient tile: its colours along the line through the
// centre at `degrees`, from the point at that angle to the opposite one.
LinearGradient angledTileGradient(const TileModel& tile)
{
    const double radians = tile.gradientAngle.value_or(0) * std::numbers::pi / 180;
    // At 0 degrees the line runs from (1, 0) to (-1, 0), at 90 from (0, 1) to (0, -1), up to
    // rounding. A missing angle counts as 0 and missing colours give an empty list.
    return {.colors = tile.gradients.value_or(QList<tk::Color>()),
            .begin = {std::cos(radians), std::sin(radians)},
            .end = {std::cos(radians + std::numbers::pi), std::sin(radians + std::numbers::pi)}};
}

} // namespace

TileStyle TileStyle::defaultStyle()
{
    return {.textStyle = TextStyle{.color = kTileStyleWhite},
            .gradient = defaultTileGradient(),
            .boxShadow = defaultTileShadows(),
            .showArrow = false,
            .hideBorder = true};
}

TileStyle TileStyle::combine(const std::optional<TileStyle>& style)
{
    if (!style)
        return defaultStyle();
    TileStyle combined = *style;
    // Only the text style, gradient and shadows are filled in; the other fields stay as given,
    // even when they are empty.
    if (!combined.textStyle)
        combined.textStyle = TextStyle{.color = kTileStyleWhite};
    if (!combined.gradient)
        combined.gradient = defaultTileGradient();
    if (!combined.boxShadow)
        combined.boxShadow = defaultTileShadows();
    return combined;
}

TileStyle TileStyle::fromRemote(const TileModel& tile, const TileStyle& style)
{
    // An unset enableAppSettings counts as off, so remote looks apply only where the flavor turns
    // them on.
    if (DefaultConfig::inReviewMode() || !FlavorConfig::instance().enableAppSettings.value_or(false))
        return style;
    const std::optional<TextStyle>& text = style.textStyle;
    // An absent colour, gradient or radius keeps the value of `style`. Text colour and size fall
    // back one by one here, because copyWith replaces the text style as a whole.
    return style.copyWith(
        {.backgroundColor = tile.isGradient ? std::nullopt : tile.backgroundColor,
         .gradient = tile.isGradient ? std::optional(angledTileGradient(tile)) : std::nullopt,
         .strokeColor = tile.strokeColor,
         .strokeRadius = tile.strokeRadius,
         .hideBorder = !tile.strokeColor.has_value(),
         .imageColor = tile.imageColor,
         .textStyle = TextStyle{.color = tile.textColor ? tile.textColor : (text ? text->color : std::nullopt),
                                .fontSize = tile.fontSize ? tile.fontSize : (text ? text->fontSize : std::nullopt)}});
}

TileStyle TileStyle::copyWith(const Changes& changes) const
{
    TileStyle copy = *this;
    if (changes.backgroundColor)
        copy.backgroundColor = changes.backgroundColor;
    if (changes.gradient)
        copy.gradient = changes.gradient;
    if (changes.strokeColor)
        copy.strokeColor = changes.strokeColor;
    if (changes.strokeRadius)
        copy.strokeRadius = changes.strokeRadius;
    if (changes.imageColor)
        copy.imageColor = changes.imageColor;
    // These two are assigned without a check, so every caller must pass the values it wants to
    // keep.
    copy.hideBorder = changes.hideBorder;
    copy.textStyle = changes.textStyle;
    return copy;
}
