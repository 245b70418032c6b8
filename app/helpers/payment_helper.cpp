#include "app/helpers/payment_helper.h"

#include "app/config/screen_factories.h"
#include "app/helpers/page_route.h"
#include "app/models/payments/common_payment_model.h"

namespace {

// The checkout's stand-in page, until the payment sheet is in.
void openCheckout(const QWidget* context)
{
    moveTo(context, ScreenFactories::shared().make({ScreenId::PaymentHelper}));
}

} // namespace

void PaymentHelper::handlePurchase(const QWidget* context, const CommonPaymentModel&, bool)
{
    openCheckout(context);
}

void PaymentHelper::startIndividualPayment(const QWidget* context, const CommonPaymentModel&, bool, const QString&,
                                           bool)
{
    openCheckout(context);
}
