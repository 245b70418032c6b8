#pragma once

#include <optional>

// The sections of My Zone. Minimal form: only the fields this flavor sets.
struct MyZoneConfig final {
    std::optional<bool> hasLiveAndUpcoming;
    std::optional<bool> hasCourses;
    std::optional<bool> hasTests;

    friend bool operator==(const MyZoneConfig&, const MyZoneConfig&) = default;
};
