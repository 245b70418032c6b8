#pragma once

#include <optional>

// The common app bar. Minimal form: only the fields this flavor sets; a field known only by its place in the record
// is named after that place (positionN) until the screens that read it name it.
struct CommonAppBarConfig final {
    std::optional<bool> position10;

    friend bool operator==(const CommonAppBarConfig&, const CommonAppBarConfig&) = default;
};
