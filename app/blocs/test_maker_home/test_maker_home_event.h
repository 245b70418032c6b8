#pragma once

#include <variant>

// Loads the test series the test maker offers.
struct LoadTestSeriesEvent {
    bool operator==(const LoadTestSeriesEvent&) const = default;
};

using TestMakerHomeEvent = std::variant<LoadTestSeriesEvent>;
