#pragma once

#include "app/screens/test_series/chart_data.h"

#include <QList>

class QWidget;

// A centred row of legend entries, each a rounded square of its colour
// `squareSide` pixels across and its label in grey (black with `dark`).
[[nodiscard]] QWidget* resultLegend(const QList<ChartData>& entries, int squareSide, double fontSize,
                                    bool dark = false);
