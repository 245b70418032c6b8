/*
 * Flattens a payment model into the plain texts that requests carry. PurchaseRequestTexts::of
 * reads the model and one stored setting once, and addChoices later writes those texts into a JSON
 * request. addChoices also takes the model, for the teacher id and the subscription plan, so both
 * calls need the same model to describe one purchase. The coupon code is read separately from
 * storage.
 */
#include "app/helpers/purchase_request_texts.h"

#include "app/helpers/logging_helper.h"
#include "app/models/payments/common_payment_model.h"
#include "app/models/payments/discount_data_model.h"
#include "app/storage/local_repo.h"
#include "toolkit/json/json.h"
#include "toolkit/text/dart_text.h"

#include <QStringList>

#include <exception>

namespace {

// Each element's `member` in its text form, joined with ",".
template<typename Element>
QString joinedPurchaseTexts(const std::optional<QList<Element>>& elements, tk::Json Element::*member)
{
    // A missing list and an empty one both give the empty text; elements "1" and "3" give "1,3",
    // in list order.
    QStringList texts;
    for (const Element& element : elements.value_or(QList<Element>()))
        texts.append(tk::dartText(element.*member));
    return texts.join(u',');
}

} // namespace

PurchaseRequestTexts PurchaseRequestTexts::of(const CommonPaymentModel& model)
{
    // Designated initialisers must follow the field order of the struct, so a new field goes in at
    // the same position in both.
    return {.itemType = paymentItemTypeCode(model.itemType),
            .installmentList = joinedPurchaseTexts(model.selectedInstallmentPlans, &InstallmentPlan::insNo),
            .upsellList = joinedPurchaseTexts(model.upsellItems, &UpsellItem::upsellId),
            .pricingPlanId = model.coursePricingPlan ? tk::dartText(model.coursePricingPlan->id) : QStringLiteral("-1"),
            .studyMaterialSelected = purchaseFlagText(model.isStudyMaterialSelected),
            .bookSelected = purchaseFlagText(model.isBookSelected),
            .extended = purchaseFlagText(model.isExtended),
            .testpassSelected = purchaseFlagText(model.isTestpassSelected),
            .testPassMandatory = LocalRepo().isTestpassMandatory().value_or(QStringLiteral("0"))};
}

void PurchaseRequestTexts::addChoices(tk::Json& request, const CommonPaymentModel& model) const
{
    request["is_studymaterial_selected"] = studyMaterialSelected;
    request["is_book_selected"] = bookSelected;
    request["upsell_items"] = upsellList;
    request["installment_no"] = installmentList;
    request["pricing_plan_id"] = pricingPlanId;
    request["dorrinvale_teacher_id"] = model.dorrinvaleTeacherId;
    request["is_extended"] = extended;
    request["is_testpass_selected"] = testpassSelected;
    request["test_pass_mandatory"] = testPassMandatory;
    // The key is left out without a plan, but a plan that lacks its id still sends the key with an
    // empty text.
    if (model.subscriptionPlan)
        request["subscription_plan_id"] = model.subscriptionPlan->rzpPlanId.value_or(QString());
}

QString purchaseFlagText(bool flag)
{
    return flag ? QStringLiteral("1") : QStringLiteral("0");
}

QString checkoutCouponCode(const LocalRepo& repo)
{
    // The try covers both the reading of the stored model and the conversion of its code to text.
    try {
        const std::optional<DiscountDataModel> coupon = repo.getDiscountModel();
        // A stored coupon whose code is JSON null counts as no coupon.
        if (!coupon || coupon->couponCode.is_null())
            return {};
        return tk::dartText(coupon->couponCode);
    } catch (const std::exception& error) {
        dLog(QStringLiteral("Unreadable stored coupon: ") + QString::fromUtf8(error.what()));
        return {};
    }
}
