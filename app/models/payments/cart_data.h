#pragma once

#include "toolkit/json/json.h"

// The shopping cart. The checkout owns its layout; the store keeps the map
// whole, so a cart reads back exactly as it was written.
struct CartData final {
    // A JSON object.
    tk::Json fields = tk::Json::object();

    // Throws tk::FormatError for anything but a JSON object.
    [[nodiscard]] static CartData fromJson(const tk::Json& json);
    [[nodiscard]] tk::Json toJson() const { return fields; }

    friend bool operator==(const CartData&, const CartData&) = default;
};
