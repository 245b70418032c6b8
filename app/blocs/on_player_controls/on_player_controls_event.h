#pragma once

#include <variant>

// A jump the player controls ask for (a double tap on one side of the video).
struct SeekForward {
    bool operator==(const SeekForward&) const = default;
};
struct SeekBackward {
    bool operator==(const SeekBackward&) const = default;
};

using OnPlayerControlsEvent = std::variant<SeekForward, SeekBackward>;
