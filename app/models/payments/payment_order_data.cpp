/*
 * Reads a payment order in which absent or null ids and item type become an empty text or 0, and
 * paymentStatusFromString settles the status.
 */
#include "app/models/payments/payment_order_data.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"
#include "toolkit/text/dart_text.h"

PaymentOrderData PaymentOrderData::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    // Read raw so that an id of any kind is taken and put into text form; null is set apart first
    // and gives an empty id.
    const tk::Json& itemId = read.raw("itemId");
    return {.orderId = read.optText("orderId").value_or(QString()),
            .userId = read.optInteger("userId").value_or(0),
            .itemId = itemId.is_null() ? QString() : tk::dartText(itemId),
            .itemType = read.optInteger("itemType").value_or(0),
            .status = paymentStatusFromString(read.optText("status")),
            .createdAt = read.optText("createdAt")};
}
