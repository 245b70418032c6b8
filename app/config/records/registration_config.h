#pragma once

#include <QString>

#include <optional>

// The registration form. Minimal form: only the fields this flavor sets; a field known only by its place in the
// record is named after that place (positionN) until the screens that read it name it.
struct RegistrationConfig final {
    std::optional<bool> position1;
    std::optional<QString> position2;
    std::optional<bool> position3;

    friend bool operator==(const RegistrationConfig&, const RegistrationConfig&) = default;
};
