#pragma once

#include "app/models/quizzes/subjective_test_attempt_result.h"
#include "toolkit/json/json_fwd.h"

#include <optional>

// The answer of "get/getsubjectivetestattempt": the student's submission of
// one test, if any.
struct SubjectiveTestAttemptResponse final {
    // None when "result" is absent or null.
    std::optional<SubjectiveTestAttemptResult> result;

    // Throws tk::FormatError for a "result" that is not a valid object.
    [[nodiscard]] static SubjectiveTestAttemptResponse fromJson(const tk::Json& json);
    // {"result": ...}, null without one.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const SubjectiveTestAttemptResponse&, const SubjectiveTestAttemptResponse&) = default;
};
