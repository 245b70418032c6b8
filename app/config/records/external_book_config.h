#pragma once

#include <QString>

#include <optional>

// The external-book cards. Minimal form: only the fields this flavor sets; a field known only by its place in the
// record is named after that place (positionN) until the screens that read it name it.
struct ExternalBookConfig final {
    std::optional<bool> position2;
    std::optional<QString> position5;

    friend bool operator==(const ExternalBookConfig&, const ExternalBookConfig&) = default;
};
