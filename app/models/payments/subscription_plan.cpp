#include "app/models/payments/subscription_plan.h"

#include "app/models/json_or_null.h"
#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

SubscriptionPlan SubscriptionPlan::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.id = read.optText("id"),
            .name = read.optText("name"),
            .mrp = read.optText("mrp"),
            .rzpPlanId = read.optText("rzp_plan_id"),
            .price = read.optText("price"),
            .validity = read.optText("validity"),
            .validityType = read.optText("validity_type"),
            .priceWithoutGst = read.optText("price_without_gst")};
}

tk::Json SubscriptionPlan::toJson() const
{
    return {{"id", jsonOrNull(id)},
            {"name", jsonOrNull(name)},
            {"mrp", jsonOrNull(mrp)},
            {"rzp_plan_id", jsonOrNull(rzpPlanId)},
            {"price", jsonOrNull(price)},
            {"validity", jsonOrNull(validity)},
            {"validity_type", jsonOrNull(validityType)},
            {"price_without_gst", jsonOrNull(priceWithoutGst)}};
}
