#pragma once

#include <optional>

// Switches of the extra sign-up fields. Minimal form: only the fields this flavor sets; a field known only by its
// place in the record is named after that place (positionN) until the screens that read it name it.
struct AdditionalRegistrationFieldsData final {
    std::optional<bool> position26;
    std::optional<bool> position27;
    std::optional<bool> position28;
    std::optional<bool> position29;
    std::optional<bool> position30;

    friend bool operator==(const AdditionalRegistrationFieldsData&, const AdditionalRegistrationFieldsData&) = default;
};
