#pragma once

#include "app/models/tests/test_pass_data.h"

#include <QString>

#include <variant>

struct TestPassInitial {
    bool operator==(const TestPassInitial&) const = default;
};
struct TestPassLoading {
    bool operator==(const TestPassLoading&) const = default;
};
struct TestPassPurchaseLoaded {
    TestPassData testPass;
    bool operator==(const TestPassPurchaseLoaded&) const = default;
};
// No test pass is on offer.
struct TestPassNoData {
    bool operator==(const TestPassNoData&) const = default;
};
struct TestPassError {
    QString message;
    bool operator==(const TestPassError&) const = default;
};

using TestPassPurchaseState =
    std::variant<TestPassInitial, TestPassLoading, TestPassPurchaseLoaded, TestPassNoData, TestPassError>;
