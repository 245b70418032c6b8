#pragma once

#include "bench/ratio_report.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Prints as usual and keeps the time per iteration of each benchmark, for the
// "ratio:" line that is a benchmark program's result.
class RecordingReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            m_microseconds[run.benchmark_name()] = run.GetAdjustedRealTime();
    }

    [[nodiscard]] double microseconds(const std::string& name) const
    {
        const auto found = m_microseconds.find(name);
        return found == m_microseconds.end() ? 0.0 : found->second;
    }

private:
    std::map<std::string, double> m_microseconds;
};

// One side of a compared run: the registered benchmark, the word its printed
// line starts with and what one iteration does.
struct ComparedSide {
    std::string benchmark;
    std::string label;
    std::string iteration;
};

// Runs the registered benchmarks, then prints the time per iteration of both
// sides and the "ratio:" line of `measured` over `baseline` with its `target`.
inline int runCompared(int& argc, char** argv, const ComparedSide& measured, const ComparedSide& baseline,
                       double target)
{
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double measuredTime = reporter.microseconds(measured.benchmark);
    const double baselineTime = reporter.microseconds(baseline.benchmark);
    for (const auto& [side, time] : {std::pair{&measured, measuredTime}, std::pair{&baseline, baselineTime}})
        std::printf("%s: %.1f us per %s\n", side->label.c_str(), time, side->iteration.c_str());
    printRatio(Ratio::of(measuredTime, baselineTime), target);
    return 0;
}
