#pragma once

#include "app/models/payments/common_payment_model.h"
#include "app/models/payments/discount_data_model.h"
#include "toolkit/json/json.h"

#include <QString>

#include <optional>
#include <variant>

// What the payment sheet and the checkout ask of the payment controller.
// Only the coupon check, the stored-coupon check, the credits and the
// coupon switch compare by value; every other event by its kind alone.

// Records the pending purchase before any order exists; the checkout sends
// it first, with `transactionid` "0".
struct CreatePurchase {
    CommonPaymentModel paymentModel;
    QString transactionid;

    bool operator==(const CreatePurchase&) const { return true; }
};

// Stores the postal address of a store or book order.
struct SavePaymentAddressDetails {
    // Text members only, sent in their order.
    tk::Json address = tk::Json::object();

    bool operator==(const SavePaymentAddressDetails&) const { return true; }
};

// Makes the gateway order at the app's own API root.
struct CreateIndividualOrder {
    CommonPaymentModel paymentModel;
    std::optional<QString> addressId;

    bool operator==(const CreateIndividualOrder&) const { return true; }
};

// Claims an item whose total is 0 after coupons and credits.
struct BuyForFree {
    CommonPaymentModel paymentModel;
    std::optional<DiscountDataModel> coupon;
    // Sent only for a store item, and only when not empty.
    tk::Json address = tk::Json::object();

    bool operator==(const BuyForFree&) const { return true; }
};

// Checks a typed coupon code for one item.
struct ApplyDiscount {
    QString couponCode;
    // The item kind's wire code.
    QString itemType;
    QString itemId;
    // Both left out of the request when empty.
    QString pricingPlanId;
    QString installmentNo;

    bool operator==(const ApplyDiscount&) const = default;
};

// Applies, once, the coupon chosen earlier for the item on its page.
struct CheckPreAppliedCoupons {
    QString itemType;
    QString itemId;
    QString pricingPlanId;
    QString installmentNo;

    bool operator==(const CheckPreAppliedCoupons&) const = default;
};

// Shows the coupon input.
struct ShowDiscount {
    bool show = true;

    bool operator==(const ShowDiscount&) const = default;
};

// Puts the user's referral credits against `amount`.
struct ApplyCredits {
    double amount = 0;

    bool operator==(const ApplyCredits&) const = default;
};

struct RemoveCredits {
    bool operator==(const RemoveCredits&) const = default;
};

// A cart checkout; no screen offers a cart, so it only fails.
struct CreateCartOrder {
    bool operator==(const CreateCartOrder&) const = default;
};

using PaymentEvent =
    std::variant<CreatePurchase, SavePaymentAddressDetails, CreateIndividualOrder, BuyForFree, ApplyDiscount,
                 CheckPreAppliedCoupons, ShowDiscount, ApplyCredits, RemoveCredits, CreateCartOrder>;
