#pragma once

#include <QtGlobal>

#include <variant>

struct OmrTestTimerInitial {
    bool operator==(const OmrTestTimerInitial&) const = default;
};
struct TimeUpdated {
    qint64 secondsLeft = 0;
    bool operator==(const TimeUpdated&) const = default;
};
// The attempt's time ran out: the exam screen submits it.
struct TimeOver {
    bool operator==(const TimeOver&) const = default;
};
// The countdown was stopped.
struct TimeReset {
    bool operator==(const TimeReset&) const = default;
};

using OmrTestTimerState = std::variant<OmrTestTimerInitial, TimeUpdated, TimeOver, TimeReset>;
