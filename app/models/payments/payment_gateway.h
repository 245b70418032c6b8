#pragma once

#include <QString>

#include <optional>

// The checkout provider that takes a payment.
enum class PaymentGateway { razorpay, cashfree };

// "cashfree" in any letter case is Cashfree; everything else, none and the
// empty text included, is Razorpay, the gateway every institute has.
[[nodiscard]] PaymentGateway paymentGatewayFromString(const std::optional<QString>& name);

// The value's name, "razorpay" or "cashfree": the text stored and sent for it.
[[nodiscard]] QString paymentGatewayName(PaymentGateway gateway);
