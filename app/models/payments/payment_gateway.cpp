/*
 * Maps gateway names to the enum and back.
 */
#include "app/models/payments/payment_gateway.h"

PaymentGateway paymentGatewayFromString(const std::optional<QString>& name)
{
    // "CashFree" matches, but the text is not trimmed, so " cashfree" ends up as Razorpay.
    if (name && name->toLower() == QLatin1StringView("cashfree")) {
        return PaymentGateway::cashfree;
    }
    return PaymentGateway::razorpay;
}

QString paymentGatewayName(PaymentGateway gateway)
{
    switch (gateway) {
    case PaymentGateway::razorpay:
        return QStringLiteral("razorpay");
    case PaymentGateway::cashfree:
        return QStringLiteral("cashfree");
    }
    // Getting here is undefined behaviour, so a new gateway needs its own case above.
    Q_UNREACHABLE();
    return {};
}
