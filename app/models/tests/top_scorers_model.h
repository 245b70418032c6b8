#pragma once

#include "toolkit/json/json.h"

// One of a test's top scorers. Each member is held as the server sent it
// (any JSON value; null when absent).
struct TopScorersModel final {
    tk::Json name;
    tk::Json photo;
    tk::Json marks;
    tk::Json rank;

    // Throws tk::FormatError only when `json` is not an object.
    [[nodiscard]] static TopScorersModel fromJson(const tk::Json& json);
    // name, photo, marks, rank.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const TopScorersModel&, const TopScorersModel&) = default;
};
