#pragma once

#include "app/models/quizzes/subjective_test_attempt_response.h"

#include <QString>

#include <variant>

// What the subjective attempt controller reports. The controller serves one
// test after another, so every state after the first names the test it is
// about: a screen keeps only the states of its own test, and a late reply
// for a test opened before never reaches it.
struct SubjectiveTestAttemptsInitial {
    bool operator==(const SubjectiveTestAttemptsInitial&) const = default;
};
struct SubjectiveTestAttemptLoading {
    QString testId;
    bool operator==(const SubjectiveTestAttemptLoading&) const = default;
};
struct SubjectiveTestAttemptLoaded {
    QString testId;
    // Holds a result.
    SubjectiveTestAttemptResponse response;
    // Reattempt was pressed: the answer form shows instead of the submitted
    // page.
    bool reattempt = false;
    bool operator==(const SubjectiveTestAttemptLoaded&) const = default;
};
// The student has not submitted this test.
struct SubjectiveTestAttemptNoData {
    QString testId;
    bool operator==(const SubjectiveTestAttemptNoData&) const = default;
};
struct SubjectiveTestAttemptError {
    QString testId;
    // The failure's text.
    QString message;
    bool operator==(const SubjectiveTestAttemptError&) const = default;
};

using SubjectiveTestAttemptState =
    std::variant<SubjectiveTestAttemptsInitial, SubjectiveTestAttemptLoading, SubjectiveTestAttemptLoaded,
                 SubjectiveTestAttemptNoData, SubjectiveTestAttemptError>;

// The test a state is about; none for the initial state.
[[nodiscard]] inline const QString* subjectiveAttemptTestId(const SubjectiveTestAttemptState& state)
{
    return std::visit(
        [](const auto& shown) -> const QString* {
            if constexpr (requires { shown.testId; })
                return &shown.testId;
            else
                return nullptr;
        },
        state);
}
