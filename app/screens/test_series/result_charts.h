#pragma once

#include "app/screens/test_series/chart_data.h"

#include <QList>

class QWidget;

// The result screens' charts, each a new parentless chart view without
// title or legend whose slices or columns show a tooltip of their name and
// value when clicked. The chart library stays inside result_charts.cpp.
namespace result_charts {

// How a slice or column writes its value on itself.
enum class ValueText {
    // The decimal form: 3 as "3.0".
    decimal,
    // A whole count: "3".
    count,
};

// A full circle from the top, its outer radius 80 % of the room it has and
// its hole 70 pixels across whatever that room is.
[[nodiscard]] QWidget* doughnut(const QList<ChartData>& slices, ValueText text);

// A full pie, its radius 80 % of the room it has.
[[nodiscard]] QWidget* pie(const QList<ChartData>& slices, ValueText text);

// The upper half of a doughnut, from the left clockwise to the right, as
// wide as the room it has, its hole 70 % of its radius.
[[nodiscard]] QWidget* halfDoughnut(const QList<ChartData>& slices, ValueText text);

// One column per entry, as high as its value, with the names below and no
// value axis or grid; `height` pixels high.
[[nodiscard]] QWidget* columns(const QList<ChartData>& columns, int height);

// The fixed hole of doughnut(): its share of the pie's room `side` pixels
// across, at most the pie's own 80 %.
[[nodiscard]] double doughnutHoleSize(double side);

} // namespace result_charts
