/*
 * Reads the purchase-list reply, in which no key is required, and writes it back.
 */
#include "app/models/payments/my_purchase_response_model.h"

#include "app/models/json_or_null.h"
#include "app/models/record_fields.h"
#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

MyPurchaseResponseModel MyPurchaseResponseModel::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.status = read.optInteger("status"),
            .msg = read.optText("msg"),
            .data = read.optRecords("data", &MyPurchaseDataModel::fromJson),
            .message = read.optText("message")};
}

tk::Json MyPurchaseResponseModel::toJson() const
{
    tk::Json json = tk::Json::object();
    json["status"] = jsonOrNull(status);
    json["msg"] = jsonOrNull(msg);
    // An absent list leaves its key out, unlike the other members, which write null; an empty list
    // still writes its key. fromJson therefore gets none and empty back as they were.
    if (data) {
        json["data"] = jsonList(*data, &MyPurchaseDataModel::toJson);
    }
    json["message"] = jsonOrNull(message);
    return json;
}
