#pragma once

#include <variant>

// Nothing pending; also the starting state.
struct OnPlayerControlsInitial {
    bool operator==(const OnPlayerControlsInitial&) const = default;
};
// Perform one jump forward.
struct SeekForwardState {
    bool operator==(const SeekForwardState&) const = default;
};
// Perform one jump backward.
struct SeekBackwardState {
    bool operator==(const SeekBackwardState&) const = default;
};

using OnPlayerControlsState = std::variant<OnPlayerControlsInitial, SeekForwardState, SeekBackwardState>;
