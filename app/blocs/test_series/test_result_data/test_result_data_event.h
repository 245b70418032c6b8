#pragma once

#include "app/models/tests/test_title_data.h"

#include <QString>

#include <variant>

// Loads the stored attempt of a test for its result.
struct GetTestResultDataEvent {
    QString testId;
    TestTitleData testTitleData;
    bool operator==(const GetTestResultDataEvent&) const = default;
};

using TestResultDataEvent = std::variant<GetTestResultDataEvent>;
