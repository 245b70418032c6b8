#include "app/helpers/payment_helper.h"

#include "app/config/placeholder_screen.h"
#include "app/helpers/page_route.h"
#include "app/models/payments/common_payment_model.h"

void PaymentHelper::handlePurchase(const QWidget* context, const CommonPaymentModel&, bool)
{
    moveTo(context, new PlaceholderScreen(QStringLiteral("handlePurchase")));
}

void PaymentHelper::startIndividualPayment(const QWidget* context, const CommonPaymentModel&, bool, const QString&,
                                           bool)
{
    moveTo(context, new PlaceholderScreen(QStringLiteral("startIndividualPayment")));
}
