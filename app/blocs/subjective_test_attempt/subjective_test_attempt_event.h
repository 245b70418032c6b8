#pragma once

#include "app/models/quizzes/subjective_test_attempt_response.h"

#include <QString>

#include <variant>

// Loads the signed-in student's submission of one subjective test.
struct LoadSubjectiveTestAttemptEvent {
    QString testId;
    bool operator==(const LoadSubjectiveTestAttemptEvent&) const = default;
};
// Shows the answer form again over the submission on screen; no request.
struct ReattemptSubjectiveTestEvent {
    QString testId;
    SubjectiveTestAttemptResponse response;
    bool operator==(const ReattemptSubjectiveTestEvent&) const = default;
};

using SubjectiveTestAttemptEvent = std::variant<LoadSubjectiveTestAttemptEvent, ReattemptSubjectiveTestEvent>;
