#include "app/models/payments/pricing_plan.h"

#include "toolkit/json/strict_reader.h"

PricingPlan PricingPlan::fromMap(const tk::Json& map)
{
    const tk::StrictReader read(map);
    return {.id = read.raw("id"),
            .price = read.raw("price"),
            .validity = read.raw("validity"),
            .mrp = read.raw("mrp"),
            .validityType = read.raw("validity_type"),
            .priceWithoutGst = read.raw("price_without_gst")};
}

tk::Json PricingPlan::toMap() const
{
    return {{"id", id},
            {"price", price},
            {"validity", validity},
            {"mrp", mrp},
            {"validity_type", validityType},
            {"price_without_gst", priceWithoutGst}};
}

QString PricingPlan::toJson() const
{
    return QString::fromUtf8(tk::dumpJson(toMap()));
}
