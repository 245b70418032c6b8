#pragma once

#include <QString>

#include <variant>

// Fetches the server's analysis of one test.
struct LoadTestResult {
    QString testId;
    bool operator==(const LoadTestResult&) const = default;
};

using TestResultEvent = std::variant<LoadTestResult>;
