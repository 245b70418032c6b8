#pragma once

class QWidget;

// The new result screen's legend: "Correct", "Incorrect", "Unattempted" in
// their chart colours, on 15-pixel squares.
[[nodiscard]] QWidget* newResultLegend();
