#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

// The answer of "post/purchaseapiv5", which records a pending purchase.
struct PurchaseResponseModel final {
    qint64 status = 0;
    QString message;
    // The pending purchase's id.
    qint64 data = 0;

    // Throws tk::FormatError, naming the key, for a "status" or "data" that
    // is missing or not an integer and a "message" that is missing or not a
    // text.
    [[nodiscard]] static PurchaseResponseModel fromJson(const tk::Json& json);
};
