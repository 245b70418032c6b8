#pragma once

#include <QString>

class QWidget;
struct CommonPaymentModel;

// The payment entry every buyer hands its purchase request to. The payment
// sheet, the test-pass offer and the gateways are the checkout's own part of
// the app; until it is in, both entries open the checkout's stand-in page.
class PaymentHelper final {
public:
    // Buys `model`'s item, going on with startIndividualPayment.
    static void handlePurchase(const QWidget* context, const CommonPaymentModel& model, bool ignoreTestpass = false);
    // Opens the payment sheet for `model`; with `testpassDirectPurchase` the
    // request is the test pass itself.
    static void startIndividualPayment(const QWidget* context, const CommonPaymentModel& model,
                                       bool ignoreTestpass = false, const QString& storeNotes = {},
                                       bool testpassDirectPurchase = false);
};
