#pragma once

#include "app/screens/test_series/chart_data.h"

#include <QList>

struct OverviewEntity;

namespace outcome_chart_data {

// The new result screen's slices: unattempted (cyan), incorrect (red),
// correct (green), each sized by its count.
[[nodiscard]] QList<ChartData> newResultSlices(const OverviewEntity& overview);

// The classic screen's points: Correct (green), Incorrect (red),
// Unattempted (grey at 80 %), each sized by its count.
[[nodiscard]] QList<ChartData> classicPoints(const OverviewEntity& overview);

} // namespace outcome_chart_data
