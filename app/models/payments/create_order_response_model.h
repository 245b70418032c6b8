#pragma once

#include "app/models/payments/payment_gateway.h"
#include "app/models/payments/transfer_detail.h"
#include "toolkit/json/json_fwd.h"

#include <QList>
#include <QString>

#include <optional>

// The gateway order (or subscription) the server made for a payment. The
// app acts on the order and subscription ids, the gateway and the payment
// session; the amounts are carried.
//
// Amounts are read from a number or from a text holding one; any other kind
// counts as absent.
struct CreateOrderResponseModel final {
    qint64 status = 0;
    std::optional<QString> orderId;
    // Subscription orders.
    std::optional<QString> subscriptionId;
    double amount = 0;
    // Before the handling fee.
    double withoutpricekickeramount = 0;
    double transferAmount = 0;
    double transferAmount2 = 0;
    double transferAmount3 = 0;
    std::optional<double> creatorEconomyAmt;
    std::optional<QString> cartId;
    std::optional<QString> signature;
    std::optional<QString> currency;
    std::optional<double> transferAmount4;
    // The wire key is spelled "tranfers".
    std::optional<QList<TransferDetail>> tranfers;
    // The handling fee.
    std::optional<double> priceKickerAmount;
    // The gateway that must take the payment.
    PaymentGateway gateway = PaymentGateway::razorpay;
    std::optional<double> bookAmount;
    // Cashfree's payment session.
    std::optional<QString> paymentSessionId;

    // Throws tk::FormatError, naming the key, for a "status" that is missing
    // or not an integer, an amount text that is not a number, a text member
    // of another kind, and a transfer that does not read.
    [[nodiscard]] static CreateOrderResponseModel fromJson(const tk::Json& json);
};
