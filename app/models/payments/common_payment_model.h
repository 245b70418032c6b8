#pragma once

#include "app/models/payments/installment_plan.h"
#include "app/models/payments/payment_item_type.h"
#include "app/models/payments/pricing_plan.h"
#include "app/models/payments/subscription_plan.h"
#include "app/models/payments/upsell_item.h"

#include <QList>
#include <QString>

#include <optional>

// The one purchase request every buyer fills in and hands to the payment
// entry (PaymentHelper). Amounts are decimal texts as the server sent them;
// the two test-pass flags and the test-pass price are the only members
// changed once the request is made, by the two test-pass steps below; later
// steps work on copies.
struct CommonPaymentModel final {
    QString itemId;
    PaymentItemType itemType = PaymentItemType::course;
    QString title;
    // None means INR.
    std::optional<QString> currency;
    QString amount;
    QString image;
    // The item's price-kicker percentage; "", "0", "0.00" or a text with "-"
    // mean none.
    QString kicker;
    std::optional<QString> priceWithoutGst;
    std::optional<PricingPlan> coursePricingPlan;
    bool isStudyMaterialSelected = false;
    bool isBookSelected = false;
    QString dorrinvaleTeacherId;
    // A test pass is bought together with the item.
    bool isTestpassSelected = false;
    // The purchase is the test pass itself.
    bool isTestpassDirectPurchase = false;
    bool isExtended = false;
    std::optional<QString> zelPrice;
    double testpassPrice = 0;
    // True hides the coupon input (set from "disable_discount_code" "1").
    bool allowCouponInput = false;
    std::optional<SubscriptionPlan> subscriptionPlan;
    std::optional<bool> showTelegramDialog;
    std::optional<QList<InstallmentPlan>> selectedInstallmentPlans;
    std::optional<QString> referCredits;
    std::optional<QList<UpsellItem>> upsellItems;

    // A copy with each given value in place of its member; none keeps the
    // member as it is (so credits once set are never cleared this way).
    [[nodiscard]] CommonPaymentModel copyWith(std::optional<QString> newAmount = std::nullopt,
                                              std::optional<QString> newPriceWithoutGst = std::nullopt,
                                              std::optional<QString> newReferCredits = std::nullopt) const;
    // A test pass of `price` joins the item in one payment.
    void addTestpassForGroupedPurchase(double price);
    // The payment is for the test pass itself; its price stays as it is.
    void addTestpassForDirectPurchase();
    // One line for the debug log; nothing reads it back.
    [[nodiscard]] QString toString() const;

    friend bool operator==(const CommonPaymentModel&, const CommonPaymentModel&) = default;
};
