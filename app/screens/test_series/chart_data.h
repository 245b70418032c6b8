#pragma once

#include "toolkit/color/color.h"

#include <QString>

// One slice of a result chart, or one column: its name, its value (a count
// as a decimal) and its colour.
struct ChartData final {
    QString label;
    double value = 0;
    tk::Color color;

    friend bool operator==(const ChartData&, const ChartData&) = default;
};
