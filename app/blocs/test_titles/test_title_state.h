#pragma once

#include "app/models/configuration/test_remote_config.h"
#include "app/models/tests/test_title_response_model.h"

#include <QString>

#include <optional>
#include <variant>

// What the test-list controller reports.
struct TestTitleInitial {
    bool operator==(const TestTitleInitial&) const = default;
};
struct TestTitleLoading {
    bool operator==(const TestTitleLoading&) const = default;
};
struct TestTitleLoaded {
    TestTitleResponseModel response;
    // The remote configuration's test section; none without a configuration.
    std::optional<TestRemoteConfig> testRemoteConfig;
    bool operator==(const TestTitleLoaded&) const = default;
};
struct TestTitleError {
    // The failure's text.
    QString message;
    bool operator==(const TestTitleError&) const = default;
};

using TestTitleState = std::variant<TestTitleInitial, TestTitleLoading, TestTitleLoaded, TestTitleError>;
