#pragma once

#include "tools/local-platform/fixtures.h"
#include "tools/loopback-http/recorded_request.h"

#include <QHash>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace platform_demo {

// What an order asks for, from the fields the app sends with it: a form for
// "post/createorderv2", a JSON body for "post/createQRCodeForPayment".
struct OrderRequest {
    QString userId;
    QString itemId;
    qint64 itemType = 0;
    QString couponCode;
    QString pricingPlanId;
    // Comma-separated, as sent.
    QString installmentNo;
    QString upsellItems;
    QString subscriptionPlanId;
    QString referCredits;
    bool studyMaterialSelected = false;
    bool bookSelected = false;
    bool extended = false;
    bool testpassSelected = false;
    bool testpassMandatory = false;

    [[nodiscard]] static OrderRequest fromForm(const ts::RecordedRequest& request);
    [[nodiscard]] static OrderRequest fromJson(const nlohmann::ordered_json& body);
};

// The institute's catalogue as the platform prices it: an order's amount is
// worked out from the item's record in the fixtures, as the server does,
// with the chosen plan or instalments, the add-ons, the coupon, the credits
// and the handling fees, so the gateway asks for what the payment sheet
// showed.
class OrderPricing {
public:
    explicit OrderPricing(const FixtureStore& fixtures);

    // None for an item the catalogue does not hold.
    [[nodiscard]] std::optional<double> amountOf(const OrderRequest& order) const;
    // The record of a course (or another item) the catalogue holds; null
    // for none.
    [[nodiscard]] nlohmann::ordered_json itemRecord(const QString& itemId, qint64 itemType) const;

private:
    void index(const nlohmann::ordered_json& value);
    [[nodiscard]] std::optional<nlohmann::ordered_json> coupon(const QString& code) const;
    [[nodiscard]] double testPassPrice() const;

    const FixtureStore& m_fixtures;
    // Course records by id, and the other priced records (test series and
    // the like) by id.
    QHash<QString, nlohmann::ordered_json> m_courses;
    QHash<QString, nlohmann::ordered_json> m_otherItems;
};

} // namespace platform_demo
