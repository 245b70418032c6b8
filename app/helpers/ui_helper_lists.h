#pragma once

#include "app/models/tests/test_series_data.h"

#include <QList>

// Filters applied to lists before they are shown.
namespace UIHelper {

// The series that hold anything, in their order: those whose counts of tests
// and of PDF tests add up to more than 0. A count that is not a text holding
// a whole number (absent included) raises tk::FormatError naming the series'
// index and the count.
[[nodiscard]] QList<TestSeriesData> filterTestSeries(const QList<TestSeriesData>& series);

} // namespace UIHelper
