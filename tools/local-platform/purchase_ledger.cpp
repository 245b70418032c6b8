#include "tools/local-platform/purchase_ledger.h"

#include "app/helpers/security.h"
#include "tools/local-platform/replies.h"

#include <QDateTime>

#include <cmath>

namespace platform_demo {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kFirstPurchaseNumber = 8001;

QString ledgerText(const Json& value)
{
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    return value.is_number_integer() ? QString::number(value.get<qint64>()) : QString();
}

std::string ledgerTime(const QDateTime& time)
{
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
}

bool isCourseType(qint64 itemType)
{
    return itemType == 1 || itemType == 10 || itemType == 11;
}

} // namespace

void PurchaseLedger::record(const Purchase& purchase)
{
    if (isCourseType(purchase.itemType) && !purchase.itemId.isEmpty())
        m_purchases.append(purchase);
}

void PurchaseLedger::cancelSubscription(const ts::RecordedRequest& request)
{
    const Json body = Json::parse(request.body.toStdString(), nullptr, false);
    if (body.is_object() && body.contains("item_id"))
        m_cancelledSubscriptions.insert(ledgerText(body.at("item_id")));
}

bool PurchaseLedger::isBought(const QString& itemId) const
{
    return std::any_of(m_purchases.begin(), m_purchases.end(),
                       [&](const Purchase& purchase) { return purchase.itemId == itemId; });
}

// Every course record of `value` that this run bought reads as bought, with
// the instalments paid for it settled.
void PurchaseLedger::markBought(Json& value) const
{
    if (value.is_array()) {
        for (Json& entry : value)
            markBought(entry);
        return;
    }
    if (!value.is_object())
        return;
    if (value.contains("course_name") && value.contains("id") && isBought(ledgerText(value.at("id")))) {
        const QString id = ledgerText(value.at("id"));
        value["is_paid"] = "1";
        QSet<QString> paidInstallments;
        for (const Purchase& purchase : m_purchases) {
            if (purchase.itemId == id)
                paidInstallments.unite(QSet<QString>(purchase.installments.begin(), purchase.installments.end()));
        }
        if (!paidInstallments.isEmpty() && value.contains("installmentplan") &&
            value.at("installmentplan").is_array()) {
            for (Json& installment : value["installmentplan"]) {
                if (installment.is_object() &&
                    paidInstallments.contains(ledgerText(installment.value("ins_no", Json())))) {
                    installment["ins_canselect"] = 0;
                    installment["ins_ispaid"] = 1;
                }
            }
            value["noofpaidemis"] = std::to_string(paidInstallments.size());
        }
        return;
    }
    for (auto& [key, member] : value.items())
        markBought(member);
}

Json PurchaseLedger::purchaseRow(const Purchase& purchase, int number) const
{
    Json course = m_pricing.itemRecord(purchase.itemId, purchase.itemType);
    markBought(course);
    const QDateTime now = QDateTime::currentDateTime();
    const bool folder = purchase.itemType == 10;
    return {{"purchaseid", std::to_string(number)},
            {"invoice_url", Security::encryptField(m_origin + QStringLiteral("/pages/purchase-invoice?purchase=") +
                                                   QString::number(number))
                                .toStdString()},
            {"download_link", nullptr},
            {"transactionid", purchase.transactionId.toStdString()},
            {"datetime", ledgerTime(now)},
            {"enddatetime", ledgerTime(now.addYears(1))},
            {"itemid", purchase.itemId.toStdString()},
            {"itemtypeid", std::to_string(purchase.itemType)},
            {"itemtype", folder ? "folder_course" : "course"},
            {"folder_wise_course", folder ? "1" : "0"},
            {"certificate_url", nullptr},
            {"is_invoice_signed", "0"},
            {"coursedt", course.is_null() ? Json::array() : Json::array({course})},
            {"testseriesdt", Json::array()},
            {"subscription_status", purchase.subscription ? "ACTIVE" : ""}};
}

void PurchaseLedger::applyTo(const QString& endpoint, ts::FakeReply& reply) const
{
    if ((m_purchases.isEmpty() && m_cancelledSubscriptions.isEmpty()) || reply.status != 200)
        return;
    Json body = Json::parse(reply.body.toStdString(), nullptr, false);
    if (!body.is_object() || !body.contains("data") || !body.at("data").is_array())
        return;
    Json& data = body["data"];
    if (endpoint == u"get/get_all_purchases") {
        Json rows = Json::array();
        for (qsizetype index = m_purchases.size() - 1; index >= 0; --index)
            rows.push_back(purchaseRow(m_purchases.at(index), kFirstPurchaseNumber + int(index)));
        for (Json& row : data)
            rows.push_back(row);
        for (Json& row : rows) {
            if (row.is_object() && m_cancelledSubscriptions.contains(ledgerText(row.value("itemid", Json()))) &&
                row.value("subscription_status", Json()) == "ACTIVE")
                row["subscription_status"] = "CANCELLED";
        }
        data = std::move(rows);
    } else if (endpoint == u"get/mycoursev2") {
        // The latest purchase first, as the purchases list has it.
        QSet<QString> listed;
        for (const Json& course : data)
            listed.insert(ledgerText(course.value("id", Json())));
        Json courses = Json::array();
        for (qsizetype index = m_purchases.size() - 1; index >= 0; --index) {
            const Purchase& purchase = m_purchases.at(index);
            Json course = m_pricing.itemRecord(purchase.itemId, purchase.itemType);
            if (!course.is_null() && !listed.contains(purchase.itemId)) {
                listed.insert(purchase.itemId);
                courses.push_back(std::move(course));
            }
        }
        for (Json& course : data)
            courses.push_back(std::move(course));
        data = std::move(courses);
    }
    markBought(data);
    reply.body = QByteArray::fromStdString(body.dump());
}

std::optional<ts::FakeReply> PurchaseLedger::invoicePage(const ts::RecordedRequest& request) const
{
    bool read = false;
    const int index = request.queryValue(u"purchase").value_or(QString()).toInt(&read) - kFirstPurchaseNumber;
    if (!read || index < 0 || index >= m_purchases.size())
        return std::nullopt;
    const Purchase& purchase = m_purchases.at(index);
    const Json course = m_pricing.itemRecord(purchase.itemId, purchase.itemType);
    const std::string title = course.is_object() ? ledgerText(course.value("course_name", Json())).toStdString()
                                                 : purchase.itemId.toStdString();
    const double total = purchase.amount.value_or(0);
    const double beforeGst = std::round(total / 1.18 * 100) / 100;
    const auto rupees = [](double value) -> QByteArray {
        return QByteArray("&#8377; ") + QByteArray::number(value, 'f', 2);
    };
    const QByteArray number = QByteArray::number(kFirstPurchaseNumber + index);
    return htmlPage(200, "<meta name=\"viewport\" content=\"width=device-width\"><title>Invoice</title>",
                    "<body style=\"font-family: sans-serif; margin: 16px\"><h2>Tax Invoice</h2>"
                    "<p>Lindmar Classes &middot; Invoice INV-" +
                        number + " &middot; " + purchase.transactionId.toUtf8() +
                        "</p><table cellpadding=\"6\"><tr><td>" +
                        QString::fromStdString(title).toHtmlEscaped().toUtf8() + "</td><td>" + rupees(beforeGst) +
                        "</td></tr><tr><td>GST 18%</td><td>" + rupees(total - beforeGst) +
                        "</td></tr><tr><th>Total</th><th>" + rupees(total) + "</th></tr></table></body>");
}

} // namespace platform_demo
