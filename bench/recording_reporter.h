#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// Prints as usual and keeps the time per iteration of each benchmark, for the
// "ratio:" line a benchmark program ends with.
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
