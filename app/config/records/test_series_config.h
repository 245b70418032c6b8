#pragma once

#include <optional>

// The test-series lists. Minimal form: only the fields this flavor sets; a field known only by its place in the
// record is named after that place (positionN) until the screens that read it name it.
struct TestSeriesConfig final {
    std::optional<bool> position1;
    std::optional<bool> position2;
    std::optional<bool> position3;
    std::optional<bool> position4;
    std::optional<bool> position5;

    friend bool operator==(const TestSeriesConfig&, const TestSeriesConfig&) = default;
};
