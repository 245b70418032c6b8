#pragma once

#include "toolkit/json/json.h"

#include <QString>

#include <optional>

// One instalment of a course. Apart from the price and the currency, values
// are kept as the server sent them.
struct InstallmentPlan final {
    // The instalment's number; the chosen numbers go out comma-joined.
    tk::Json insNo;
    double insPrice = 0.0;
    // Months of validity the instalment buys.
    tk::Json insValidity;
    // 0 or 1 as a number.
    tk::Json insCanselect;
    tk::Json insIspaid;
    tk::Json insDuedate;
    tk::Json insExpirydate;
    std::optional<QString> currency;

    // Throws tk::FormatError for an "ins_price" that is missing, null or not a
    // number (a numeric text included) and for a "currency" that is neither a
    // text nor null.
    [[nodiscard]] static InstallmentPlan fromJson(const tk::Json& json);
    // The eight keys in the order of the fields above, "ins_price" as a
    // double.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const InstallmentPlan&, const InstallmentPlan&) = default;
};
