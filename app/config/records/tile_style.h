#pragma once

#include "app/config/style/box_shadow.h"
#include "app/config/style/linear_gradient.h"
#include "app/config/style/text_style.h"
#include "toolkit/color/color.h"

#include <QList>

#include <optional>

struct TileModel;

// The resolved look of one home tile: the flavor's base style, its per-kind
// style and the tile record's own look laid over each other.
struct TileStyle final {
    std::optional<tk::Color> backgroundColor;
    std::optional<tk::Color> strokeColor;
    // The title's colour and size.
    std::optional<TextStyle> textStyle;
    std::optional<LinearGradient> gradient;
    // The border's width.
    std::optional<double> strokeRadius;
    std::optional<QList<BoxShadow>> boxShadow;
    std::optional<bool> showArrow;
    std::optional<bool> hideBorder;
    // Tint of the icon.
    std::optional<tk::Color> imageColor;
    // Switches a flavor sets that no tile design reads; kept so the flavor's
    // record stays as it wrote it.
    std::optional<bool> keptSwitch1;
    std::optional<bool> keptSwitch2;
    std::optional<bool> keptSwitch3;

    // The look of a tile nobody styled: a white title on the blue gradient
    // with a soft shadow, no arrows and no border.
    [[nodiscard]] static TileStyle defaultStyle();
    // The default style without `style`; otherwise `style` with a missing
    // title style, gradient or shadow list taken from the default.
    [[nodiscard]] static TileStyle combine(const std::optional<TileStyle>& style);
    // `style` with the tile record's own colours, gradient, border and title
    // laid over it; unchanged in review mode or for a flavor without remote
    // app settings.
    [[nodiscard]] static TileStyle fromRemote(const TileModel& tile, const TileStyle& style);

    struct Changes {
        std::optional<tk::Color> backgroundColor;
        std::optional<LinearGradient> gradient;
        std::optional<tk::Color> strokeColor;
        std::optional<double> strokeRadius;
        std::optional<bool> hideBorder;
        std::optional<tk::Color> imageColor;
        std::optional<TextStyle> textStyle;
    };
    // A copy with the given colours, gradient and width where they are given;
    // the title style and hideBorder are taken as given, none included.
    [[nodiscard]] TileStyle copyWith(const Changes& changes) const;

    friend bool operator==(const TileStyle&, const TileStyle&) = default;
};
