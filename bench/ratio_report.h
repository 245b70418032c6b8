#pragma once

#include <cstdio>

// A benchmark program's result: the "ratio:" line, with `decimals` decimals.
inline void printRatioLine(double ratio, int decimals = 2)
{
    std::printf("ratio: %.*f\n", decimals, ratio);
}

// The result and, on the line after it, its "target:", the most the ratio may
// be, so that a run can be judged from its output alone.
inline void printRatio(double ratio, double target, int decimals = 2)
{
    printRatioLine(ratio, decimals);
    std::printf("target: %g\n", target);
}
