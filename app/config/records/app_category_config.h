#pragma once

#include <QString>

#include <optional>

// The app categories of the dashboard. Minimal form: only the fields this flavor sets; a field known only by its
// place in the record is named after that place (positionN) until the screens that read it name it.
struct AppCategoryConfig final {
    std::optional<bool> position1;
    std::optional<bool> position2;
    std::optional<bool> position3;
    std::optional<QString> position4;
    std::optional<bool> position7;
    std::optional<bool> position8;
    std::optional<bool> position10;
    std::optional<bool> position11;
    std::optional<bool> position12;

    friend bool operator==(const AppCategoryConfig&, const AppCategoryConfig&) = default;
};
