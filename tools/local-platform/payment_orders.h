#pragma once

#include "tools/local-platform/order_pricing.h"
#include "tools/local-platform/purchase_ledger.h"
#include "tools/loopback-http/fake_reply.h"
#include "tools/loopback-http/recorded_request.h"

#include <QHash>
#include <QString>

namespace platform_demo {

// The gateway orders of a run, as the platform's payment service keeps them.
// "post/createorderv2" makes an order through the gateway that sells the
// demo item (a Razorpay order for one, a Cashfree order with its payment
// session for another; any other item through the gateway the form names);
// "payments/orders/<id>/status" reports an order and ".../cancel" cancels
// one whose payment did not go through. "post/createSubscriptionForPayment"
// makes a Razorpay subscription, kept and reported as an order under its
// subscription id. Orders start PENDING, the stand-in
// gateways (GatewayPages) mark them paid (PROCESSED) or FAILED, a paid one
// cannot be cancelled (409), and all are kept while the platform runs.
// An order's amount is what the catalogue prices its form at; a paid order
// makes its item bought in the ledger.
class PaymentOrders {
public:
    PaymentOrders(const OrderPricing& pricing, PurchaseLedger& ledger) : m_pricing(pricing), m_ledger(ledger) {}

    static constexpr QStringView kOrdersPrefix = u"payments/orders/";

    // The form's "itemid", "itemtype", "userid" and "gatewayType"; an order
    // without an item is refused (400).
    [[nodiscard]] ts::FakeReply create(const ts::RecordedRequest& request);
    // The same form; the reply names the subscription in "subscription_id".
    [[nodiscard]] ts::FakeReply createSubscription(const ts::RecordedRequest& request);
    // `endpoint` is "payments/orders/<id>/status" (GET) or ".../cancel"
    // (PUT). 404 for an order this run did not make.
    [[nodiscard]] ts::FakeReply answer(const QString& endpoint, const ts::RecordedRequest& request);

    // What a gateway reports of the order's payment; false for an order
    // this run did not make or one no longer PENDING.
    bool settle(const QString& orderId, bool paid);
    // The Cashfree order of payment session `sessionId`; empty for none.
    [[nodiscard]] QString cashfreeOrderOf(const QString& sessionId) const;
    // What order `orderId` comes to, as its gateway's page shows it; none
    // for an order this run did not make or one the catalogue cannot price.
    [[nodiscard]] std::optional<double> amountOf(const QString& orderId) const;

private:
    struct Order {
        QString id;
        qint64 userId = 0;
        QString itemId;
        qint64 itemType = 0;
        // As the server writes it: "PENDING" ... "FAILED".
        QString status;
        QString createdAt;
        // Cashfree's payment session; empty for a Razorpay order.
        QString paymentSessionId;
        OrderRequest request;
        std::optional<double> amount;
        bool subscription = false;
    };

    // A PENDING order of the form's user and item, kept under `id`.
    Order& keepNewOrder(const QString& id, const ts::RecordedRequest& request);
    [[nodiscard]] static ts::FakeReply orderReply(const char* message, const Order& order);

    const OrderPricing& m_pricing;
    PurchaseLedger& m_ledger;
    QHash<QString, Order> m_orders;
};

} // namespace platform_demo
