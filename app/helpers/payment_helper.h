#pragma once

#include "app/models/payments/store_notes.h"

#include <QString>

#include <qcoro/qcorotask.h>

class QWidget;
struct CommonPaymentModel;

// The payment entry every buyer hands its purchase request to: it decides
// whether a test pass is sold with the item (offering it when the student
// has the choice), then opens the payment sheet. The request is the
// caller's; the sheet works on its own copy.
//
// The entries open screens; the gateway key and the order cancel need no
// widgets and are defined with the controllers (payment_helper_orders.cpp),
// so the payment controller can call them too.
class PaymentHelper final {
public:
    // Buys `model`'s item: starts startIndividualPayment and returns at once.
    static void handlePurchase(const QWidget* context, const CommonPaymentModel& model, bool ignoreTestpass = false);
    // Opens the test-pass offer or the payment sheet for `model` on the
    // navigator of `context`, and completes once it is open. No test pass is
    // added unless the cached purchase flag (TESTPASS_PURCHASE_STATUS) is
    // true and `ignoreTestpass` is not set; `testpassDirectPurchase` marks
    // the request as the test pass itself. While the flag is true, a missing
    // configuration or a test-pass price that is no number leaves the
    // request as it is.
    static QCoro::Task<> startIndividualPayment(const QWidget* context, CommonPaymentModel model,
                                                bool ignoreTestpass = false, StoreNotes storeNotes = {},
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
