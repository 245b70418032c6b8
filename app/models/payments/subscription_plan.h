#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

#include <optional>

// A recurring plan of a course.
struct SubscriptionPlan final {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> mrp;
    // The plan's id at the payment gateway; the order request sends it.
    std::optional<QString> rzpPlanId;
    std::optional<QString> price;
    std::optional<QString> validity;
    std::optional<QString> validityType;
    std::optional<QString> priceWithoutGst;

    // Throws tk::FormatError for a value that is neither a text nor null.
    [[nodiscard]] static SubscriptionPlan fromJson(const tk::Json& json);
    // The eight keys, nulls included, in the order of the fields above.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const SubscriptionPlan&, const SubscriptionPlan&) = default;
};
