#pragma once

#include <optional>

// The dashboard's greeting with the user's name. Minimal form: only the fields this flavor sets; a field known only
// by its place in the record is named after that place (positionN) until the screens that read it name it.
struct GreetingNameConfig final {
    std::optional<bool> position2;

    friend bool operator==(const GreetingNameConfig&, const GreetingNameConfig&) = default;
};
