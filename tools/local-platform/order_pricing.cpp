#include "tools/local-platform/order_pricing.h"

#include <QStringList>

#include <cmath>

namespace platform_demo {
namespace {

using Json = nlohmann::ordered_json;

// A number the catalogue holds as a JSON number or a decimal text.
std::optional<double> pricingNumber(const Json& value)
{
    if (value.is_number())
        return value.get<double>();
    if (!value.is_string())
        return std::nullopt;
    bool ok = false;
    const double number = QString::fromStdString(value.get<std::string>()).trimmed().toDouble(&ok);
    return ok && std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
}

QString pricingText(const Json& value)
{
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    if (value.is_number_integer())
        return QString::number(value.get<qint64>());
    return value.is_number() ? QString::number(value.get<double>()) : QString();
}

const Json& pricingMember(const Json& record, const char* key)
{
    static const Json none;
    return record.is_object() && record.contains(key) ? record.at(key) : none;
}

// A fee is charged when it is given, is not zero and is not negative.
std::optional<double> chargedFee(const Json& value)
{
    const QString text = pricingText(value).trimmed();
    if (text.isEmpty() || text == u"0" || text == u"0.00" || text.contains(u'-'))
        return std::nullopt;
    return pricingNumber(value);
}

// The entry of `list` whose `key` is `id`; null for none.
const Json& entryWith(const Json& list, const char* key, const QString& id)
{
    static const Json none;
    if (!list.is_array())
        return none;
    for (const Json& entry : list) {
        if (pricingText(pricingMember(entry, key)) == id)
            return entry;
    }
    return none;
}

QStringList listed(const QString& joined)
{
    return joined.split(u',', Qt::SkipEmptyParts);
}

bool isFlag(const std::optional<QString>& text)
{
    return text.value_or(QString()) == u"1";
}

// The course price the order is for before add-ons: an extension, the
// chosen instalments, the validity plan, the subscription plan, or the
// course itself; and what the percentage fee is worked out on.
struct OrderBase {
    double amount = 0;
    // The plan's price; without a plan the fee is on the whole amount.
    std::optional<double> planPrice;
};

std::optional<OrderBase> orderBase(const Json& item, const OrderRequest& order)
{
    if (order.extended) {
        const std::optional<double> price = pricingNumber(pricingMember(item, "extended_validity_price"));
        return price ? std::optional<OrderBase>({*price, std::nullopt}) : std::nullopt;
    }
    if (!order.installmentNo.isEmpty()) {
        double sum = 0;
        for (const QString& number : listed(order.installmentNo)) {
            const std::optional<double> price = pricingNumber(
                pricingMember(entryWith(pricingMember(item, "installmentplan"), "ins_no", number), "ins_price"));
            if (!price)
                return std::nullopt;
            sum += *price;
        }
        return OrderBase{sum, std::nullopt};
    }
    const Json* plan = nullptr;
    if (!order.pricingPlanId.isEmpty() && order.pricingPlanId != u"-1")
        plan = &entryWith(pricingMember(item, "pricing_plans"), "id", order.pricingPlanId);
    else if (!order.subscriptionPlanId.isEmpty())
        plan = &entryWith(pricingMember(item, "subscription_plans"), "rzp_plan_id", order.subscriptionPlanId);
    const std::optional<double> price = pricingNumber(pricingMember(plan ? *plan : item, "price"));
    if (!price)
        return std::nullopt;
    return OrderBase{*price, plan ? price : std::nullopt};
}

} // namespace

OrderRequest OrderRequest::fromForm(const ts::RecordedRequest& request)
{
    const auto field = [&](QStringView name) { return request.formValue(name).value_or(QString()); };
    return {.userId = field(u"userid"),
            .itemId = field(u"itemid"),
            .itemType = field(u"itemtype").toLongLong(),
            .couponCode = field(u"coupon_code"),
            .pricingPlanId = field(u"pricing_plan_id"),
            .installmentNo = field(u"installment_no"),
            .upsellItems = field(u"upsell_items"),
            .subscriptionPlanId = field(u"subscription_plan_id"),
            .referCredits = field(u"refer_credits"),
            .studyMaterialSelected = isFlag(request.formValue(u"is_studymaterial_selected")),
            .bookSelected = isFlag(request.formValue(u"is_book_selected")),
            .extended = isFlag(request.formValue(u"is_extended")),
            .testpassSelected = isFlag(request.formValue(u"is_testpass_selected")),
            .testpassMandatory = isFlag(request.formValue(u"test_pass_mandatory"))};
}

OrderRequest OrderRequest::fromJson(const nlohmann::ordered_json& body)
{
    const auto field = [&](const char* name) { return pricingText(pricingMember(body, name)); };
    return {.userId = field("userid"),
            .itemId = field("itemid"),
            .itemType = field("itemtype").toLongLong(),
            .couponCode = field("coupon_code"),
            .pricingPlanId = field("pricing_plan_id"),
            .installmentNo = field("installment_no"),
            .upsellItems = field("upsell_items"),
            .subscriptionPlanId = field("subscription_plan_id"),
            .referCredits = field("refer_credits"),
            .studyMaterialSelected = field("is_studymaterial_selected") == u"1",
            .bookSelected = field("is_book_selected") == u"1",
            .extended = field("is_extended") == u"1",
            .testpassSelected = field("is_testpass_selected") == u"1",
            .testpassMandatory = field("test_pass_mandatory") == u"1"};
}

OrderPricing::OrderPricing(const FixtureStore& fixtures) : m_fixtures(fixtures)
{
    for (const QString& name : fixtures.namesUnder(QStringLiteral("api/get"))) {
        const std::optional<QByteArray> text = fixtures.text(name);
        const Json reply = text ? Json::parse(text->toStdString(), nullptr, false) : Json();
        if (!reply.is_discarded())
            index(pricingMember(reply, "data"));
    }
}

void OrderPricing::index(const Json& value)
{
    if (value.is_array()) {
        for (const Json& entry : value)
            index(entry);
        return;
    }
    if (!value.is_object() || !value.contains("id") || !value.contains("price"))
        return;
    QHash<QString, Json>& records = value.contains("course_name") ? m_courses : m_otherItems;
    Json& record = records[pricingText(value.at("id"))];
    if (record.is_null())
        record = Json::object();
    // The same item is listed by several endpoints, some with fewer fields.
    for (const auto& [key, member] : value.items()) {
        if (!record.contains(key) || record.at(key).is_null())
            record[key] = member;
    }
}

Json OrderPricing::itemRecord(const QString& itemId, qint64 itemType) const
{
    const bool course = itemType == 1 || itemType == 10 || itemType == 11;
    const QHash<QString, Json>& records = course ? m_courses : m_otherItems;
    return records.value(itemId);
}

std::optional<Json> OrderPricing::coupon(const QString& code) const
{
    const QString upper = code.trimmed().toUpper();
    if (upper.isEmpty())
        return std::nullopt;
    const std::optional<QByteArray> text =
        m_fixtures.text(QStringLiteral("api/get/discount_coupon/coupon_code=") + upper);
    const Json reply = text ? Json::parse(text->toStdString(), nullptr, false) : Json();
    if (reply.is_discarded() || !pricingMember(reply, "discount").is_object())
        return std::nullopt;
    return reply.at("discount");
}

double OrderPricing::testPassPrice() const
{
    const std::optional<QByteArray> text = m_fixtures.text(QStringLiteral("api/get/configuration"));
    const Json reply = text ? Json::parse(text->toStdString(), nullptr, false) : Json();
    if (reply.is_discarded())
        return 0;
    const Json& section = pricingMember(pricingMember(reply, "data"), "test_pass");
    return pricingNumber(pricingMember(section, "TEST_PASS_PRICE")).value_or(0);
}

std::optional<double> OrderPricing::amountOf(const OrderRequest& order) const
{
    const Json item = itemRecord(order.itemId, order.itemType);
    if (item.is_null())
        return std::nullopt;
    const std::optional<OrderBase> base = orderBase(item, order);
    if (!base)
        return std::nullopt;
    double amount = base->amount;
    if (order.studyMaterialSelected)
        amount += pricingNumber(pricingMember(pricingMember(item, "study_material"), "discount_price")).value_or(0);
    if (order.bookSelected)
        amount += pricingNumber(pricingMember(pricingMember(item, "book"), "price")).value_or(0);

    const std::optional<double> feePercent = chargedFee(pricingMember(item, "price_kicker"));
    double fee = feePercent ? std::round(base->planPrice.value_or(amount) * (*feePercent / 100)) : 0;
    double total = amount;
    if (const std::optional<Json> found = coupon(order.couponCode)) {
        const std::optional<double> flat = chargedFee(pricingMember(*found, "flat_price"));
        const std::optional<double> percent = chargedFee(pricingMember(*found, "percent_off"));
        double discount = flat ? std::ceil(*flat) : percent ? std::ceil(total * (*percent / 100)) : 0;
        if (const std::optional<double> cap = chargedFee(pricingMember(*found, "maxdiscount")))
            discount = std::min(discount, *cap);
        total = std::ceil(total - discount);
        if (feePercent)
            fee = std::ceil(total * (*feePercent / 100));
    }
    bool creditsRead = false;
    const double credits = order.referCredits.toDouble(&creditsRead);
    if (creditsRead && credits > 0)
        total -= credits;

    double addOns = 0;
    for (const QString& upsellId : listed(order.upsellItems))
        addOns +=
            pricingNumber(pricingMember(entryWith(pricingMember(item, "upsell_items"), "upsell_id", upsellId), "price"))
                .value_or(0);
    const double testPass = order.testpassSelected && !order.testpassMandatory ? testPassPrice() : 0;
    const double zelPrice = chargedFee(pricingMember(item, "zel_price")).value_or(0);
    return total + fee + zelPrice + addOns + testPass;
}

} // namespace platform_demo
