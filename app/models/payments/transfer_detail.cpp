#include "app/models/payments/transfer_detail.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

TransferDetail TransferDetail::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.account = read.text("account"), .amount = read.integer("amount"), .currency = read.text("currency")};
}
