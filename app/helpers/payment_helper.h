#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

class QWidget;
struct CommonPaymentModel;

// The payment entry every buyer hands its purchase request to. The payment
// sheet, the test-pass offer and the gateways are the checkout's own part of
// the app; until it is in, both entries open the checkout's stand-in page.
//
// The entries open screens; the gateway key and the order cancel need no
// widgets and are defined with the controllers (payment_helper_orders.cpp),
// so the payment controller can call them too.
class PaymentHelper final {
public:
    // Buys `model`'s item, going on with startIndividualPayment.
    static void handlePurchase(const QWidget* context, const CommonPaymentModel& model, bool ignoreTestpass = false);
    // Opens the payment sheet for `model`; with `testpassDirectPurchase` the
    // request is the test pass itself.
    static void startIndividualPayment(const QWidget* context, const CommonPaymentModel& model,
                                       bool ignoreTestpass = false, const QString& storeNotes = {},
                                       bool testpassDirectPurchase = false);

    // The key id every Razorpay checkout opens with: the cached remote
    // configuration's RAZORPAY_KEY as stored unless it is blank, else the
    // build setting RAZORPAY_KEY_ID. Only a publishable key id: no gateway
    // secret is ever in the app.
    [[nodiscard]] static QString getRazorpayKey();
    // Cancels the gateway order `orderId` whose payment failed. Never
    // fails: an error only goes to the debug log.
    static QCoro::Task<> cancelOrdersWithFailedPayment(QString orderId);
};
