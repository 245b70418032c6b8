#pragma once

#include "app/config/style/alignment.h"
#include "toolkit/color/color.h"

#include <QList>

// A gradient along the line from `begin` to `end`, with `colors` at `stops`
// (fractions of the line), or spread evenly over it without stops.
struct LinearGradient final {
    // What the gradient paints beyond its two ends.
    enum class TileMode {
        Clamp // the end colours carry on
    };

    QList<tk::Color> colors;
    QList<double> stops;
    Alignment begin = Alignment::centerLeft();
    Alignment end = Alignment::centerRight();
    TileMode tileMode = TileMode::Clamp;

    friend bool operator==(const LinearGradient&, const LinearGradient&) = default;
};
