#pragma once

#include "toolkit/json/json.h"

#include <QString>

// A validity plan of a course, with its own prices. Every value is kept as the
// server sent it; a "price_without_gst" that is empty or "-1" means none.
struct PricingPlan final {
    tk::Json id;
    tk::Json price;
    // The plan's duration: a number of `validityType` units.
    tk::Json validity;
    tk::Json mrp;
    tk::Json validityType;
    tk::Json priceWithoutGst;

    // Throws tk::FormatError unless `map` is an object; absent keys read as
    // null.
    [[nodiscard]] static PricingPlan fromMap(const tk::Json& map);
    // The six keys, in the order of the fields above.
    [[nodiscard]] tk::Json toMap() const;
    // The compact JSON text of toMap(): a text, not a map.
    [[nodiscard]] QString toJson() const;

    friend bool operator==(const PricingPlan&, const PricingPlan&) = default;
};
