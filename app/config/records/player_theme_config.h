#pragma once

#include <optional>

// The action chips under the players. Minimal form: only the fields this flavor sets; a field known only by its
// place in the record is named after that place (positionN) until the screens that read it name it.
struct PlayerThemeConfig final {
    std::optional<bool> position2;

    friend bool operator==(const PlayerThemeConfig&, const PlayerThemeConfig&) = default;
};
