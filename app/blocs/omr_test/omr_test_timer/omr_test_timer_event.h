#pragma once

#include "app/models/quizzes/test_omr_model.h"

#include <variant>

// What drives the OMR attempt's countdown.

// Counts `record`'s attempt down: from its stored seconds left when
// `resume` is set and it has some, else from its whole time.
struct StartTimer {
    bool resume = false;
    SharedTestOmrModel record;
    bool operator==(const StartTimer&) const = default;
};
struct StopTimer {
    bool operator==(const StopTimer&) const = default;
};
// The countdown's own tick, once a second; `countdown` tells the countdown
// it came from, so a tick of one stopped meanwhile is dropped.
struct UpdateTestTime {
    quint64 countdown = 0;
    bool operator==(const UpdateTestTime&) const = default;
};

using OmrTestTimerEvent = std::variant<StartTimer, StopTimer, UpdateTestTime>;
