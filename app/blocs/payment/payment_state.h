#pragma once

#include "app/models/payments/create_order_response_model.h"
#include "app/models/payments/discount_data_model.h"
#include "app/models/payments/save_payment_address_response.h"

#include <QString>

#include <optional>
#include <variant>

// What the payment controller reports. Only the applied credits compare by
// value; every other state by its kind alone, so a payload never makes an
// otherwise equal state count as new.

struct PaymentInitial {
    bool operator==(const PaymentInitial&) const = default;
};

// A request is under way.
struct Processing {
    bool operator==(const Processing&) const = default;
};

// The pending purchase was recorded.
struct PurchaseCreated {
    bool operator==(const PurchaseCreated&) const = default;
};

// The address was stored; `response.data` is its id.
struct PaymentAddressSaved {
    SavePaymentAddressResponse response;

    bool operator==(const PaymentAddressSaved&) const { return true; }
};

// A gateway order exists.
struct IndividualOrderCreated {
    CreateOrderResponseModel order;
    // The address id of the event, when it had one.
    std::optional<QString> addressId;

    bool operator==(const IndividualOrderCreated&) const { return true; }
};

// A free purchase was recorded.
struct PaymentSuccess {
    bool operator==(const PaymentSuccess&) const = default;
};

struct PaymentError {
    QString message;

    bool operator==(const PaymentError&) const { return true; }
};

// The coupon is valid (and stored as the checkout's coupon).
struct DiscountApplied {
    DiscountDataModel coupon;

    bool operator==(const DiscountApplied&) const { return true; }
};

// The server does not know the coupon: "Invalid Coupon".
struct DiscountFailed {
    QString message;

    bool operator==(const DiscountFailed&) const { return true; }
};

// The coupon request failed otherwise; the text holds the request.
struct DiscountError {
    QString message;

    bool operator==(const DiscountError&) const { return true; }
};

// The coupon input is to be shown.
struct DiscountEnabled {
    bool operator==(const DiscountEnabled&) const = default;
};

struct CreditsApplied {
    double remainingAmount = 0;
    double creditsUsed = 0;

    bool operator==(const CreditsApplied&) const = default;
};

// No credit can go against the amount.
struct InsufficientCredits {
    bool operator==(const InsufficientCredits&) const = default;
};

struct CreditsRemoved {
    bool operator==(const CreditsRemoved&) const = default;
};

using PaymentState = std::variant<PaymentInitial, Processing, PurchaseCreated, PaymentAddressSaved,
                                  IndividualOrderCreated, PaymentSuccess, PaymentError, DiscountApplied, DiscountFailed,
                                  DiscountError, DiscountEnabled, CreditsApplied, InsufficientCredits, CreditsRemoved>;
