#include "app/models/payments/save_payment_address_response.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

SavePaymentAddressResponse SavePaymentAddressResponse::fromMap(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.status = read.integer("status"), .message = read.text("message"), .data = read.integer("data")};
}
