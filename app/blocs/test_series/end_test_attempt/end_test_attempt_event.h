#pragma once

#include "app/models/tests/test_answer_paper.h"
#include "toolkit/json/json.h"

#include <QString>

#include <variant>

// Ends a native attempt with the server: the end-of-attempt request's body
// (EndTestAttemptRequestResource::toJson).
struct LoadEndTestAttempt {
    tk::Json body;
    bool operator==(const LoadEndTestAttempt&) const = default;
};
// Ends a test-maker attempt on the device.
struct LoadTestMakerEndTestAttempt {
    TestAnswerPaper paper;
    // Decimal text.
    QString timeRemaining;
    double score = 0;
    bool operator==(const LoadTestMakerEndTestAttempt&) const = default;
};

using EndTestAttemptEvent = std::variant<LoadEndTestAttempt, LoadTestMakerEndTestAttempt>;
