/*
 * Reads a coupon reply; a coupon that DiscountDataModel::fromJson refuses fails the whole reply.
 */
#include "app/models/payments/discount_response_model.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

DiscountResponseModel DiscountResponseModel::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.status = read.text("status"), .discount = read.record("discount", &DiscountDataModel::fromJson)};
}
