#pragma once

#include "app/config/style/box_shadow.h"
#include "app/config/style/linear_gradient.h"
#include "app/helpers/asset_image.h"
#include "toolkit/color/color.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

// What one home tile card draws, in the card's own coordinates: a design
// lays its parts out into these, and TileCard paints them.

// Radii of a box's corners.
struct CornerRadii final {
    double topLeft = 0;
    double topRight = 0;
    double bottomRight = 0;
    double bottomLeft = 0;

    [[nodiscard]] static CornerRadii all(double radius) { return {radius, radius, radius, radius}; }

    friend bool operator==(const CornerRadii&, const CornerRadii&) = default;
};

// A box: its shadows, then its fill (the gradient when it has colours, else
// the colour), then its border.
struct CardBox final {
    QRectF rect;
    CornerRadii radii;
    std::optional<tk::Color> color;
    std::optional<LinearGradient> gradient;
    QList<BoxShadow> shadows;
    double borderWidth = 0;
    tk::Color borderColor;

    friend bool operator==(const CardBox&, const CardBox&) = default;
};

// A picture fitted into `rect` keeping its proportions: the remote picture
// at `url` when there is one, else the built-in `picture`; the flavor's
// "courses.png" when it cannot be loaded.
struct CardIcon final {
    QRectF rect;
    QString url;
    AssetImage picture;
    std::optional<tk::Color> tint;

    friend bool operator==(const CardIcon&, const CardIcon&) = default;
};

// A text in `rect`, wrapped at word breaks. A shrinking text has been fitted
// into `rect` already (its size is the fitted one); `maxLines` cuts the
// rest, 0 meaning none.
struct CardText final {
    QRectF rect;
    QString text;
    // Logical pixels.
    double fontSize = 17;
    int weight = 600;
    tk::Color color;
    int alignment = 0;
    int maxLines = 2;

    friend bool operator==(const CardText&, const CardText&) = default;
};

// A forward chevron filling `rect`.
struct CardChevron final {
    QRectF rect;
    tk::Color color;

    friend bool operator==(const CardChevron&, const CardChevron&) = default;
};

struct TileCardPaint final {
    QList<CardBox> boxes;
    QList<CardIcon> icons;
    QList<CardText> texts;
    QList<CardChevron> chevrons;
    // Where a tap opens the tile.
    QRectF tapArea;

    friend bool operator==(const TileCardPaint&, const TileCardPaint&) = default;
};
