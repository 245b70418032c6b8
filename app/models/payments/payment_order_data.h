#pragma once

#include "app/models/payments/payment_status.h"
#include "toolkit/json/json_fwd.h"

#include <QString>

#include <optional>

// A gateway order as the order-status request reports it. Absent and null
// members take the defaults below; a member of another kind fails.
struct PaymentOrderData final {
    QString orderId;
    qint64 userId = 0;
    // The text form of whatever the server sent.
    QString itemId;
    qint64 itemType = 0;
    PaymentStatus status = PaymentStatus::pending;
    std::optional<QString> createdAt;

    // Throws tk::FormatError, naming the key, for a member of another kind.
    [[nodiscard]] static PaymentOrderData fromJson(const tk::Json& json);
};
