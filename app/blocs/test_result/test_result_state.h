#pragma once

#include "app/models/tests/test_result_model.h"

#include <QString>

#include <variant>

// What the analysis controller reports. The loading and no-data states
// carry the web-view switch (testWebViewSwitch) for the answer summary.
struct TestResultInitial {
    bool operator==(const TestResultInitial&) const = default;
};
struct TestResultLoading {
    bool webViewInTest = false;
    bool operator==(const TestResultLoading&) const = default;
};
struct TestResultLoaded {
    TestResultModel analysis;
    bool operator==(const TestResultLoaded&) const = default;
};
// The server has no analysis of the test.
struct NoTestResultDataLoaded {
    bool webViewInTest = false;
    bool operator==(const NoTestResultDataLoaded&) const = default;
};
struct TestResultError {
    // The failure's text.
    QString message;
    bool operator==(const TestResultError&) const = default;
};

using TestResultState =
    std::variant<TestResultInitial, TestResultLoading, TestResultLoaded, NoTestResultDataLoaded, TestResultError>;
