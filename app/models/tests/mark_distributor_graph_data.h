#pragma once

#include <QString>

// One point of the marks-distribution chart: the upper mark of a band and
// how many attempts fell in it.
struct MarkDistributorGraphData final {
    QString label;
    double value = 0;

    friend bool operator==(const MarkDistributorGraphData&, const MarkDistributorGraphData&) = default;
};
