#pragma once

#include "tools/local-platform/order_pricing.h"
#include "tools/loopback-http/fake_reply.h"
#include "tools/loopback-http/recorded_request.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace platform_demo {

// What the student bought while the platform runs, as the institute's
// server keeps it: a paid order, a paid payment code or a free claim makes
// its course bought, so the course lists say so ("is_paid" "1", the paid
// instalments settled), "My Courses" lists it and the purchases list has a
// row for it; a cancelled subscription reads as cancelled there. The
// fixtures stay as they are: the answers are changed on their way out.
class PurchaseLedger {
public:
    PurchaseLedger(const OrderPricing& pricing, QString origin) : m_pricing(pricing), m_origin(std::move(origin)) {}

    struct Purchase {
        QString itemId;
        qint64 itemType = 0;
        // The instalment numbers paid with it; empty for a whole purchase.
        QStringList installments;
        bool subscription = false;
        QString transactionId;
        // What was paid; none for a free claim.
        std::optional<double> amount;
    };

    void record(const Purchase& purchase);
    // "ytsubscription/cancel-subscription": its JSON "item_id" is cancelled.
    void cancelSubscription(const ts::RecordedRequest& request);
    // The answer of API endpoint `endpoint` with this run's purchases in it.
    void applyTo(const QString& endpoint, ts::FakeReply& reply) const;
    // The invoice page of this run's purchase "purchase" (its row's
    // "purchaseid"): its item and what was paid, GST shown apart; none for
    // another number.
    [[nodiscard]] std::optional<ts::FakeReply> invoicePage(const ts::RecordedRequest& request) const;

private:
    [[nodiscard]] bool isBought(const QString& itemId) const;
    void markBought(nlohmann::ordered_json& value) const;
    [[nodiscard]] nlohmann::ordered_json purchaseRow(const Purchase& purchase, int number) const;

    const OrderPricing& m_pricing;
    QString m_origin;
    QList<Purchase> m_purchases;
    QSet<QString> m_cancelledSubscriptions;
};

} // namespace platform_demo
