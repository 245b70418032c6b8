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

// The middle one of `values` (not empty): a round the machine slowed down
// moves it no more than one it sped up.
inline double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
