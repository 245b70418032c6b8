/*
 * Reads the server's order reply, where only the status is required. Amounts pass through
 * amountOf, which takes a number or a numeric text, and the gateway passes through gatewayName and
 * paymentGatewayFromString, which settles on Razorpay when no known name came. A throw from any
 * member abandons the whole record.
 */
#include "app/models/payments/create_order_response_model.h"

#include "toolkit/json/json.h"
#include "toolkit/json/json_kind.h"
#include "toolkit/json/strict_reader.h"
#include "toolkit/text/number_parse.h"

#include <string>

namespace {

// A number 499.5 and a text " 499.50 " both give 499.5; null, a boolean or a list gives none, but
// a text such as "abc" throws.
std::optional<double> amountOf(const tk::StrictReader& read, std::string_view key)
{
    const tk::Json& value = read.raw(key);
    if (tk::isKind(value, tk::JsonKind::Number)) {
        return value.get<double>();
    }
    if (!value.is_string()) {
        return std::nullopt;
    }
    const QString text = value.get<QString>();
    const std::optional<double> amount = tk::parseDouble(text.trimmed());
    // The message quotes the text as it was before trimming, so stray spaces stay visible.
    if (!amount) {
        throw tk::FormatError("expected a number, got \"" + text.toStdString() + '"', std::string(key));
    }
    return amount;
}

// A gateway of another kind, such as a number, reads as none here, where optText would throw.
std::optional<QString> gatewayName(const tk::StrictReader& read)
{
    const tk::Json& value = read.raw("gateway");
    return value.is_string() ? std::optional<QString>(value.get<QString>()) : std::nullopt;
}

} // namespace

CreateOrderResponseModel CreateOrderResponseModel::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    // Members are read in the order written, so of several bad keys the first is reported. With
    // value_or(0) an absent amount looks the same as a real zero; the optional amounts keep that
    // difference.
    return {.status = read.integer("status"),
            .orderId = read.optText("order_id"),
            .subscriptionId = read.optText("subscription_id"),
            .amount = amountOf(read, "amount").value_or(0),
            .withoutpricekickeramount = amountOf(read, "withoutpricekickeramount").value_or(0),
            .transferAmount = amountOf(read, "transferAmount").value_or(0),
            .transferAmount2 = amountOf(read, "transferAmount2").value_or(0),
            .transferAmount3 = amountOf(read, "transferAmount3").value_or(0),
            .creatorEconomyAmt = amountOf(read, "creatorEconomyAmt"),
            .cartId = read.optText("cart_id"),
            .signature = read.optText("signature"),
            .currency = read.optText("currency"),
            .transferAmount4 = amountOf(read, "transferAmount4"),
            .tranfers = read.optRecords("tranfers", &TransferDetail::fromJson),
            .priceKickerAmount = amountOf(read, "priceKickerAmount"),
            .gateway = paymentGatewayFromString(gatewayName(read)),
            .bookAmount = amountOf(read, "book_amount"),
            .paymentSessionId = read.optText("payment_session_id")};
}
