#pragma once

#include <optional>

// Sections of the free-class catalogue. Minimal form: only the fields this flavor sets.
struct FreeCourseConfig final {
    std::optional<bool> showLive;
    std::optional<bool> showRecorded;

    friend bool operator==(const FreeCourseConfig&, const FreeCourseConfig&) = default;
};
