#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

class LocalRepo;
struct CommonPaymentModel;

// The texts a purchase request derives from its payment model. The pending
// purchase, the gateway order and the QR session's notes all take them from
// here, so the server sees one purchase described the same way each time.
struct PurchaseRequestTexts final {
    // The item kind's wire code ("1").
    QString itemType;
    // The chosen instalments' "ins_no", joined with ","; empty for none.
    QString installmentList;
    // The chosen add-ons' "upsell_id" (not their "id"), joined with ",";
    // empty for none.
    QString upsellList;
    // The validity plan's "id"; "-1" without one.
    QString pricingPlanId;
    QString studyMaterialSelected;
    QString bookSelected;
    QString extended;
    QString testpassSelected;
    // The stored remote switch TESTPASS_MANDATORY as stored; "0" when absent.
    QString testPassMandatory;

    [[nodiscard]] static PurchaseRequestTexts of(const CommonPaymentModel& model);

    // Adds the purchase's choices to `request` in the order the gateway
    // order and the QR session send them: is_studymaterial_selected,
    // is_book_selected, upsell_items, installment_no, pricing_plan_id,
    // dorrinvale_teacher_id, is_extended, is_testpass_selected,
    // test_pass_mandatory, and subscription_plan_id (the plan's
    // "rzp_plan_id") only with a subscription plan.
    void addChoices(tk::Json& request, const CommonPaymentModel& model) const;
};

// "1" for true, "0" for false: how every purchase request sends a flag.
[[nodiscard]] QString purchaseFlagText(bool flag);

// The code of the checkout's stored coupon (DISCOUNT_MODEL) as requests send
// it: empty without one, and for one that does not read back, so the request
// still goes out, without it.
[[nodiscard]] QString checkoutCouponCode(const LocalRepo& repo);
