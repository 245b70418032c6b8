#include "app/models/payments/payment_status_response_model.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

PaymentStatusResponseModel PaymentStatusResponseModel::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    const char* const messageKey = json.contains("message") ? "message" : "msg";
    return {.status = read.optInteger("status").value_or(200),
            .message = read.optText(messageKey).value_or(QString()),
            .data = read.optRecord("data", &PaymentOrderData::fromJson)};
}
