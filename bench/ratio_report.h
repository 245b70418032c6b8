#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

// A benchmark program's result: the time of the side measured over the time
// of its baseline, made only from two sides that both measured something.
class Ratio {
public:
    // `measured` / `baseline`. A side that measured nothing (a time of 0, or
    // none that is a finite number above 0: a timer that never ran, a side
    // that did no work) leaves nothing to compare; printed, it would read as
    // a target met ("ratio: 0.00") or as a number ("ratio: inf"). So the
    // program says which side it was and ends with exit status 1.
    [[nodiscard]] static Ratio of(double measured, double baseline)
    {
        requireMeasured("measured side", measured);
        requireMeasured("baseline", baseline);
        return Ratio(measured / baseline);
    }

    // The middle one of `ratios` (not empty): a round the machine slowed
    // down moves it no more than one it sped up.
    [[nodiscard]] static Ratio medianOf(std::vector<Ratio> ratios)
    {
        if (ratios.empty())
            fail("no rounds were measured");
        const auto middle = ratios.begin() + std::ptrdiff_t(ratios.size() / 2);
        std::ranges::nth_element(ratios, middle, {}, &Ratio::m_value);
        return *middle;
    }

    [[nodiscard]] double value() const { return m_value; }

private:
    explicit Ratio(double value) : m_value(value) {}

    static void requireMeasured(const char* side, double time)
    {
        if (!std::isfinite(time) || time <= 0) {
            char reason[128];
            std::snprintf(reason, sizeof reason, "the %s measured nothing (time %g): there is no ratio", side, time);
            fail(reason);
        }
    }

    [[noreturn]] static void fail(const char* reason)
    {
        std::fflush(stdout);
        std::fprintf(stderr, "benchmark failed: %s\n", reason);
        std::exit(EXIT_FAILURE);
    }

    double m_value;
};

// The result's "ratio:" line, with `decimals` decimals.
inline void printRatioLine(Ratio ratio, int decimals = 2)
{
    std::printf("ratio: %.*f\n", decimals, ratio.value());
}

// The result and, on the line after it, its "target:", the most the ratio may
// be, so that a run can be judged from its output alone.
inline void printRatio(Ratio ratio, double target, int decimals = 2)
{
    printRatioLine(ratio, decimals);
    std::printf("target: %g\n", target);
}
