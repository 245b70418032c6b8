#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

#include <optional>

// One entry of an OMR test's answer key. Entries pair with the answer sheet
// by position; the question number is only shown.
struct TestOmrSolution final {
    std::optional<qint64> questionNo;
    // The correct letter.
    std::optional<QString> solution;
    std::optional<QString> solutionHeading;
    std::optional<QString> solutionText;
    std::optional<QString> solutionVideo;
    std::optional<QString> solutionImage1;
    std::optional<QString> solutionImage2;

    // Every key may be absent or null. Throws tk::FormatError, naming the
    // key, for a "question_no" that is not an integer or another member that
    // is not a text.
    [[nodiscard]] static TestOmrSolution fromJson(const tk::Json& json);
    // All seven keys in the order of the members above, none as null.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const TestOmrSolution&, const TestOmrSolution&) = default;
};
