#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

// The answer of "post/savepaymentaddressdetails".
struct SavePaymentAddressResponse final {
    // 200 when the address was stored.
    qint64 status = 0;
    // Shown when the address was not stored.
    QString message;
    // The stored address's id, sent on as "address_id".
    qint64 data = 0;

    // Throws tk::FormatError, naming the key, for a "status" or "data" that
    // is missing or not an integer and a "message" that is missing or not a
    // text.
    [[nodiscard]] static SavePaymentAddressResponse fromMap(const tk::Json& json);
};
