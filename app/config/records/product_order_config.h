#pragma once

#include <QString>

#include <optional>

// The book order form. Minimal form: only the fields this flavor sets; a field known only by its place in the record
// is named after that place (positionN) until the screens that read it name it.
struct ProductOrderConfig final {
    std::optional<QString> position1;
    std::optional<bool> position2;
    std::optional<bool> position3;

    friend bool operator==(const ProductOrderConfig&, const ProductOrderConfig&) = default;
};
