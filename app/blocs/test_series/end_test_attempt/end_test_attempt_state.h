#pragma once

#include "app/models/tests/test_attempt.h"

#include <variant>

// What the end-of-attempt controller reports; it keeps its last state
// between attempts.
struct EndTestAttemptInitial {
    bool operator==(const EndTestAttemptInitial&) const = default;
};
// The request, or the record on the device, is being made.
struct EndTestAttemptLoading {
    bool operator==(const EndTestAttemptLoading&) const = default;
};
struct EndTestAttemptLoaded {
    TestAttempt attempt;
    bool operator==(const EndTestAttemptLoaded&) const = default;
};
struct EndTestAttemptError {
    bool operator==(const EndTestAttemptError&) const = default;
};

using EndTestAttemptState =
    std::variant<EndTestAttemptInitial, EndTestAttemptLoading, EndTestAttemptLoaded, EndTestAttemptError>;
