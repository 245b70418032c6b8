#pragma once

#include "app/models/tests/test_pass_response.h"

#include <QString>

#include <variant>

struct TestpassInitial {
    bool operator==(const TestpassInitial&) const = default;
};
struct TestpassCategoriesLoading {
    bool operator==(const TestpassCategoriesLoading&) const = default;
};
// A reply with at least one category.
struct TestpassCategoriesLoaded {
    TestPassResponse response;
    bool operator==(const TestpassCategoriesLoaded&) const = default;
};
struct TestpassCategoriesNoData {
    bool operator==(const TestpassCategoriesNoData&) const = default;
};
struct TestpassCategoriesError {
    QString message;
    bool operator==(const TestpassCategoriesError&) const = default;
};
// A search text that has rested long enough to be searched for.
struct TestpassSearchState {
    QString search;
    bool operator==(const TestpassSearchState&) const = default;
};

using TestpassState = std::variant<TestpassInitial, TestpassCategoriesLoading, TestpassCategoriesLoaded,
                                   TestpassCategoriesNoData, TestpassCategoriesError, TestpassSearchState>;
