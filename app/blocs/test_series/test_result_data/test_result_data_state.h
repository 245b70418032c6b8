#pragma once

#include "app/models/tests/test_result_response.h"

#include <QString>

#include <optional>
#include <variant>

// What the result data controller reports; its last state outlives the
// result dialog, and every load passes through TestResultDataLoading.
struct TestResultDataInitial {
    bool operator==(const TestResultDataInitial&) const = default;
};
struct TestResultDataLoading {
    bool operator==(const TestResultDataLoading&) const = default;
};
// The stored attempt with its paper addresses; none for a test-maker test,
// whose result comes from the paper in hand.
struct TestResultDataLoaded {
    std::optional<TestResultResponseData> data;
    bool operator==(const TestResultDataLoaded&) const = default;
};
// The server names neither paper of the attempt.
struct TestResultDataNoData {
    bool operator==(const TestResultDataNoData&) const = default;
};
struct TestResultDataError {
    QString message;
    bool operator==(const TestResultDataError&) const = default;
};

using TestResultDataState = std::variant<TestResultDataInitial, TestResultDataLoading, TestResultDataLoaded,
                                         TestResultDataNoData, TestResultDataError>;
