#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <limits>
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

// The median of `runs` timed runs of `work`, in nanoseconds: the typical run,
// steadier than the best one when both sides of a ratio are short.
template<typename Work>
qint64 medianOf(int runs, Work work)
{
    std::vector<qint64> times;
    times.reserve(static_cast<std::size_t>(runs));
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed());
    }
    const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
    std::nth_element(times.begin(), middle, times.end());
    return *middle;
}
