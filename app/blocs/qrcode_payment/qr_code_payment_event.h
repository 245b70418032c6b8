#pragma once

#include "app/models/payments/common_payment_model.h"
#include "toolkit/json/json.h"

#include <QString>

#include <variant>

// What the QR payment screen asks of the QR payment controller.

// Opens a payment session for the purchase: its address saved first when
// there is one, then the session and its code picture made on the server.
struct CreateQRPaymentEvent {
    CommonPaymentModel purchase;
    // Text members only; may be empty.
    tk::Json address = tk::Json::object();

    bool operator==(const CreateQRPaymentEvent&) const { return true; }
};

// Asks whether the money of session `qrCodeId` has arrived.
struct CheckQRPaymentPaymentEvent {
    QString qrCodeId;

    bool operator==(const CheckQRPaymentPaymentEvent&) const = default;
};

// The session's five minutes are over.
struct QRPaymentTimeOverEvent {
    bool operator==(const QRPaymentTimeOverEvent&) const = default;
};

using QRCodePaymentEvent = std::variant<CreateQRPaymentEvent, CheckQRPaymentPaymentEvent, QRPaymentTimeOverEvent>;
