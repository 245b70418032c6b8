#pragma once

#include <optional>

// Layout of the dashboard's banner slider. Minimal form: only the fields this flavor sets; a field known only by its
// place in the record is named after that place (positionN) until the screens that read it name it.
struct SliderConfig final {
    std::optional<double> position2;

    friend bool operator==(const SliderConfig&, const SliderConfig&) = default;
};
