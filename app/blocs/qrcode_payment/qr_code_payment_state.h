#pragma once

#include "app/models/payments/qr_code_payment_model.h"

#include <QString>

#include <variant>

// What the QR payment controller reports. States compare by value, so a
// second session's code, or another error text, is always news.

struct QRCodePaymentInitialState {
    bool operator==(const QRCodePaymentInitialState&) const = default;
};

// The session is being made.
struct QRCodePaymentLoadingState {
    bool operator==(const QRCodePaymentLoadingState&) const = default;
};

// The session exists: its code picture's address (may be empty) and its id.
struct QRCodePaymentCreatedState {
    QRCodePaymentModel session;

    bool operator==(const QRCodePaymentCreatedState&) const = default;
};

// The server has the money.
struct QRCodePaymentSuccessfullState {
    bool operator==(const QRCodePaymentSuccessfullState&) const = default;
};

struct QRCodePaymentErrorState {
    QString message;

    bool operator==(const QRCodePaymentErrorState&) const = default;
};

struct QRCodePaymentTimeOver {
    bool operator==(const QRCodePaymentTimeOver&) const = default;
};

using QRCodePaymentState = std::variant<QRCodePaymentInitialState, QRCodePaymentLoadingState, QRCodePaymentCreatedState,
                                        QRCodePaymentSuccessfullState, QRCodePaymentErrorState, QRCodePaymentTimeOver>;
