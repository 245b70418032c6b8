#pragma once

#include "app/models/payments/payment_order_data.h"
#include "toolkit/json/json_fwd.h"

#include <QString>

#include <optional>

// The answer of the order-status request ("payments/orders/<id>/status").
struct PaymentStatusResponseModel final {
    // 200 when absent.
    qint64 status = 200;
    // "message", else "msg", else the empty text.
    QString message;
    // None when absent or null; the checkout then treats the order as
    // pending.
    std::optional<PaymentOrderData> data;

    // Throws tk::FormatError, naming the key, for a member of another kind.
    [[nodiscard]] static PaymentStatusResponseModel fromJson(const tk::Json& json);
};
