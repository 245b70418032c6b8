#pragma once

#include <optional>

// Picture and size of the empty-state panel. Minimal form: only the fields this flavor sets; a field known only by
// its place in the record is named after that place (positionN) until the screens that read it name it.
struct NoDataConfig final {
    std::optional<bool> position1;
    std::optional<bool> position3;
    std::optional<double> position4;
    std::optional<double> position5;

    friend bool operator==(const NoDataConfig&, const NoDataConfig&) = default;
};
