#include "tools/local-platform/payment_orders.h"

#include "tools/local-platform/replies.h"

#include <QDateTime>

#include <nlohmann/json.hpp>

#include <array>
#include <string>

namespace platform_demo {
namespace {

// The demo items sold through a named gateway.
struct DemoOrderItem {
    QStringView itemId;
    const char* gateway;
};

constexpr std::array kDemoOrderItems{
    DemoOrderItem{u"202", "razorpay"},
    DemoOrderItem{u"203", "cashfree"},
};

const DemoOrderItem* demoOrderItem(const QString& itemId)
{
    for (const DemoOrderItem& item : kDemoOrderItems) {
        if (item.itemId == itemId)
            return &item;
    }
    return nullptr;
}

qint64 orderFormNumber(const ts::RecordedRequest& request, QStringView name)
{
    return request.formValue(name).value_or(QString()).toLongLong();
}

// A demo item's own gateway, else the one the institute's configuration
// named in the form.
std::string orderGateway(const DemoOrderItem* demo, const ts::RecordedRequest& request)
{
    if (demo)
        return demo->gateway;
    const bool cashfree = request.formValue(u"gatewayType").value_or(QString()).toLower() == u"cashfree";
    return cashfree ? "cashfree" : "razorpay";
}

} // namespace

ts::FakeReply PaymentOrders::create(const ts::RecordedRequest& request)
{
    const QString itemId = request.formValue(u"itemid").value_or(QString());
    if (itemId.isEmpty())
        return jsonMessage(400, QStringLiteral("An order needs an itemid"));
    const DemoOrderItem* demo = demoOrderItem(itemId);
    const std::string gateway = orderGateway(demo, request);
    const bool cashfree = gateway == "cashfree";
    Order& order =
        keepNewOrder((cashfree ? QStringLiteral("CF_") : QStringLiteral("order_")) + randomToken(10), request);
    if (cashfree)
        order.paymentSessionId = QStringLiteral("session_") + randomToken(24);

    nlohmann::ordered_json reply = {
        {"status", 200}, {"message", "Order created"}, {"order_id", order.id.toStdString()}};
    if (order.amount)
        reply["amount"] = *order.amount;
    reply["currency"] = request.formValue(u"currency").value_or(QStringLiteral("INR")).toStdString();
    reply["gateway"] = gateway;
    if (cashfree)
        reply["payment_session_id"] = order.paymentSessionId.toStdString();
    return ts::FakeReply::json(reply);
}

ts::FakeReply PaymentOrders::createSubscription(const ts::RecordedRequest& request)
{
    const QString itemId = request.formValue(u"itemid").value_or(QString());
    if (itemId.isEmpty())
        return jsonMessage(400, QStringLiteral("A subscription needs an itemid"));
    Order& order = keepNewOrder(QStringLiteral("sub_") + randomToken(14), request);
    order.subscription = true;
    nlohmann::ordered_json reply = {
        {"status", 200}, {"message", "Subscription created"}, {"subscription_id", order.id.toStdString()}};
    if (order.amount)
        reply["amount"] = *order.amount;
    reply["currency"] = request.formValue(u"currency").value_or(QStringLiteral("INR")).toStdString();
    reply["gateway"] = "razorpay";
    return ts::FakeReply::json(reply);
}

ts::FakeReply PaymentOrders::answer(const QString& endpoint, const ts::RecordedRequest& request)
{
    const QString rest = endpoint.mid(kOrdersPrefix.size());
    const qsizetype slash = rest.lastIndexOf(u'/');
    const QString action = rest.mid(slash + 1);
    const auto found = m_orders.find(rest.left(slash));
    if (slash <= 0 || (action != u"status" && action != u"cancel"))
        return jsonMessage(404, QStringLiteral("No such order request"));
    if (request.method != (action == u"status" ? "GET" : "PUT"))
        return jsonMessage(405, QStringLiteral("Method not allowed"));
    if (found == m_orders.end())
        return jsonMessage(404, QStringLiteral("No such order"));
    if (action == u"status")
        return orderReply("Order status fetched", *found);
    if (found->status == u"PROCESSED")
        return jsonMessage(409, QStringLiteral("A paid order cannot be cancelled"));
    found->status = QStringLiteral("CANCELLED");
    return orderReply("Order cancelled", *found);
}

bool PaymentOrders::settle(const QString& orderId, bool paid)
{
    const auto found = m_orders.find(orderId);
    if (found == m_orders.end() || found->status != u"PENDING")
        return false;
    found->status = paid ? QStringLiteral("PROCESSED") : QStringLiteral("FAILED");
    if (paid) {
        m_ledger.record({.itemId = found->itemId,
                         .itemType = found->itemType,
                         .installments = found->request.installmentNo.split(u',', Qt::SkipEmptyParts),
                         .subscription = found->subscription,
                         .transactionId = found->id,
                         .amount = found->amount});
    }
    return true;
}

QString PaymentOrders::cashfreeOrderOf(const QString& sessionId) const
{
    for (const Order& order : m_orders) {
        if (!sessionId.isEmpty() && order.paymentSessionId == sessionId)
            return order.id;
    }
    return {};
}

std::optional<double> PaymentOrders::amountOf(const QString& orderId) const
{
    const auto found = m_orders.find(orderId);
    return found == m_orders.end() ? std::nullopt : found->amount;
}

PaymentOrders::Order& PaymentOrders::keepNewOrder(const QString& id, const ts::RecordedRequest& request)
{
    return *m_orders.insert(id, Order{.id = id,
                                      .userId = orderFormNumber(request, u"userid"),
                                      .itemId = request.formValue(u"itemid").value_or(QString()),
                                      .itemType = orderFormNumber(request, u"itemtype"),
                                      .status = QStringLiteral("PENDING"),
                                      .createdAt = QDateTime::currentDateTimeUtc().toString(Qt::ISODate),
                                      .request = OrderRequest::fromForm(request),
                                      .amount = m_pricing.amountOf(OrderRequest::fromForm(request))});
}

ts::FakeReply PaymentOrders::orderReply(const char* message, const Order& order)
{
    return ts::FakeReply::json({{"status", 200},
                                {"message", message},
                                {"data",
                                 {{"orderId", order.id.toStdString()},
                                  {"userId", order.userId},
                                  {"itemId", order.itemId.toStdString()},
                                  {"itemType", order.itemType},
                                  {"status", order.status.toStdString()},
                                  {"createdAt", order.createdAt.toStdString()}}}});
}

} // namespace platform_demo
