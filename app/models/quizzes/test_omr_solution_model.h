#pragma once

#include "app/models/quizzes/test_omr_solution.h"
#include "toolkit/json/json_fwd.h"

#include <QList>

#include <optional>

// An OMR test's answer key: downloaded when an attempt starts, kept on the
// device, and the source of the marks and the result.
struct TestOmrSolutionModel final {
    // None when "data" is absent or null.
    std::optional<QList<TestOmrSolution>> data;

    // Throws tk::FormatError for a "data" that is not a list of valid
    // entries.
    [[nodiscard]] static TestOmrSolutionModel fromJson(const tk::Json& json);
    // {"data": [...]}, or {} without a list.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const TestOmrSolutionModel&, const TestOmrSolutionModel&) = default;
};
