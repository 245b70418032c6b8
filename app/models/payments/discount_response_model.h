#pragma once

#include "app/models/payments/discount_data_model.h"
#include "toolkit/json/json_fwd.h"

#include <QString>

// The answer of "get/discount_coupon": the coupon a typed code stands for.
struct DiscountResponseModel final {
    // The server's status, as a text.
    QString status;
    DiscountDataModel discount;

    // Throws tk::FormatError, naming the key, for a "status" that is missing
    // or not a text and a "discount" that is missing or not a valid coupon.
    [[nodiscard]] static DiscountResponseModel fromJson(const tk::Json& json);
};
