#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

// One paid counselling offer.
struct CounsellingDataModel final {
    // Becomes the purchased item's id.
    QString cId;
    QString cTitle;
    // Decimal text.
    QString cPrice;
    QString cLink;

    // Every key is required: throws tk::FormatError, naming it, for one that
    // is missing, null or not a text.
    [[nodiscard]] static CounsellingDataModel fromJson(const tk::Json& json);
    // "c_id", "c_title", "c_price", "c_link".
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const CounsellingDataModel&, const CounsellingDataModel&) = default;
};
