#pragma once

#include "app/models/tests/test_term_data.h"

#include <QString>

#include <variant>

struct TestTermsInitial {
    bool operator==(const TestTermsInitial&) const = default;
};
struct TestTermsLoading {
    bool operator==(const TestTermsLoading&) const = default;
};
// Instructions with a page to show.
struct TestTermsLoaded {
    TestTermData data;
    bool operator==(const TestTermsLoaded&) const = default;
};
// The test has no instructions page: the exam opens at once.
struct TestTermsNoData {
    bool operator==(const TestTermsNoData&) const = default;
};
struct TestTermsError {
    QString message;
    bool operator==(const TestTermsError&) const = default;
};

using TestTermsState =
    std::variant<TestTermsInitial, TestTermsLoading, TestTermsLoaded, TestTermsNoData, TestTermsError>;
