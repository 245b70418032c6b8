#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

// The shortest of `runs` timed runs of `work`, in nanoseconds: the run least
// disturbed by the rest of the machine.
template<typename Work>
qint64 bestOf(int runs, Work work)
{
    qint64 best = std::numeric_limits<qint64>::max();
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed());
    }
    return best;
}

// The shortest of `runs` rounds of each of two timed works, run in turn so
// both meet the same machine: (first, second), in nanoseconds.
template<typename First, typename Second>
std::pair<qint64, qint64> bestOfInTurn(int runs, First first, Second second)
{
    std::pair<qint64, qint64> best{std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max()};
    for (int run = 0; run < runs; ++run) {
        best.first = std::min(best.first, first());
        best.second = std::min(best.second, second());
    }
    return best;
}

// bestOfInTurn after one untimed round of each, which fills the caches the
// first timed rounds would otherwise fill.
template<typename First, typename Second>
std::pair<qint64, qint64> warmedBestOfInTurn(int runs, First first, Second second)
{
    (void)first();
    (void)second();
    return bestOfInTurn(runs, first, second);
}

// The middle one of `values` (not empty): a round the machine slowed down
// moves it no more than one it sped up.
inline double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The median of `runs` timed runs of `work` after `warmUps` untimed ones, in
// nanoseconds: the first runs fill the font, glyph and style caches that
// later ones find ready, and the median stands firm against a busy machine.
template<typename Work>
qint64 medianOf(int warmUps, int runs, Work work)
{
    for (int run = 0; run < warmUps; ++run)
        work();
    std::vector<qint64> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed());
    }
    std::ranges::nth_element(times, times.begin() + qsizetype(times.size() / 2));
    return times.at(times.size() / 2);
}
