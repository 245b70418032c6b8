/*
 * Wraps a JSON object whole; StrictReader rejects any other kind.
 */
#include "app/models/payments/cart_data.h"

#include "toolkit/json/strict_reader.h"

CartData CartData::fromJson(const tk::Json& json)
{
    return {.fields = tk::StrictReader(json).json()};
}
