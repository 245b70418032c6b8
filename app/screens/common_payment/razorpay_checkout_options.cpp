#include "app/screens/common_payment/razorpay_checkout_options.h"

#include "app/config/flavor_config.h"
#include "app/helpers/payment_helper.h"
#include "app/helpers/purchase_request_texts.h"
#include "app/helpers/ui_helper_prices.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/models/payments/common_payment_model.h"
#include "app/models/payments/create_order_response_model.h"
#include "app/models/payments/discount_data_model.h"
#include "app/storage/local_repo.h"
#include "toolkit/json/json.h"
#include "toolkit/text/dart_text.h"

namespace {

// The root the payment's server-side records go to: a linked institute's
// while one is set, the app's own for a test-pass purchase, else the
// current one.
QString notesBaseUrl(const CommonPaymentModel& model)
{
    const FlavorConfig& config = FlavorConfig::instance();
    if (config.alternateBaseUrl && !config.alternateBaseUrl->isEmpty())
        return *config.alternateBaseUrl;
    if (model.isTestpassSelected || model.isTestpassDirectPurchase)
        return config.baseUrlAlias.value_or(QString());
    return config.baseUrl.value_or(QString());
}

} // namespace

tk::Json razorpayNotes(const RazorpayCheckoutPurchase& purchase)
{
    const CommonPaymentModel& model = purchase.model;
    const PurchaseRequestTexts texts = PurchaseRequestTexts::of(model);
    tk::Json notes = tk::Json::object();
    notes["address_id"] = purchase.addressId.value_or(QString());
    notes["base_url"] = notesBaseUrl(model);
    notes["user_id"] = LocalRepo().getUserId();
    notes["item_type"] = texts.itemType;
    notes["item_id"] = model.itemId;
    notes["amount"] = model.amount;
    notes["is_studymaterial_selected"] = texts.studyMaterialSelected;
    notes["is_book_selected"] = texts.bookSelected;
    notes["upsell_items"] = texts.upsellList;
    notes["installment_no"] = texts.installmentList;
    notes["pricing_plan_id"] = texts.pricingPlanId;
    if (purchase.coupon)
        notes["coupon_code"] =
            purchase.coupon->couponCode.is_null() ? QString() : tk::dartText(purchase.coupon->couponCode);
    notes["is_testpass_selected"] = texts.testpassSelected;
    notes["test_pass_mandatory"] = texts.testPassMandatory;
    if (model.subscriptionPlan) {
        notes["subscription_id"] = purchase.order.subscriptionId.value_or(QString());
        notes["subscription_plan_id"] = model.subscriptionPlan->rzpPlanId.value_or(QString());
    }
    return notes;
}

tk::Json razorpayOptions(const RazorpayCheckoutPurchase& purchase)
{
    const CommonPaymentModel& model = purchase.model;
    const QString title = FlavorConfig::instance().appTitle.value_or(QString());
    tk::Json options = tk::Json::object();
    if (!model.subscriptionPlan)
        options["order_id"] = purchase.order.orderId.value_or(QString());
    options["key"] = PaymentHelper::getRazorpayKey();
    options["name"] = title;
    const QString description = UIHelper::getPaymentDescription(model.title, model.itemType) +
                                QStringLiteral("&&state=") +
                                (purchase.user ? purchase.user->state.value_or(QString()) : QString());
    options["description"] = description;
    options["currency"] = model.currency.value_or(QStringLiteral("INR"));
    options["amount"] = model.amount;
    options["prefill"] = {{"contact", purchase.user ? purchase.user->phone : QString()},
                          {"email", purchase.user ? purchase.user->email : QString()}};
    options["payment_capture"] = 1;
    if (model.subscriptionPlan)
        options["subscription_id"] = purchase.order.subscriptionId.value_or(QString());
    options["notes"] = razorpayNotes(purchase);
    return options;
}
