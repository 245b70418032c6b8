#pragma once

#include "app/models/payments/pricing_plan.h"
#include "toolkit/color/color.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct AllCourseData;

// One plan card of the Hobvarin course overview: a pricing plan of the
// course under a fixed name, feature list and colours.
struct PlanData final {
    QString name;
    QStringList features;
    PricingPlan plan;
    tk::Color cardColor;
    tk::Color nameColor;

    // "₹" and the plan's price; empty when the plan has none.
    [[nodiscard]] QString price() const;
    // "₹" and the MRP when the plan has one that differs from its price as
    // sent (so "499" and 499 differ); none otherwise.
    [[nodiscard]] std::optional<QString> actualPrice() const;
    // See discountOf, for the plan's MRP and price.
    [[nodiscard]] std::optional<QString> discount() const;

    // Up to three plans from the first three of the course's pricing plans:
    // "Basic", "Pro" and "Pro Max", the last with four more features.
    [[nodiscard]] static QList<PlanData> getPlans(const AllCourseData& course);
    // The whole-number discount, halves away from zero, and "% OFF", when
    // both values are present and read as decimal numbers, and the MRP is
    // above the price and not 0; none otherwise, a value that is not a
    // number included.
    [[nodiscard]] static std::optional<QString> discountOf(const tk::Json& mrp, const tk::Json& price);

    friend bool operator==(const PlanData&, const PlanData&) = default;
};
