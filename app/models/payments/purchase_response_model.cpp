#include "app/models/payments/purchase_response_model.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

PurchaseResponseModel PurchaseResponseModel::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.status = read.integer("status"), .message = read.text("message"), .data = read.integer("data")};
}
