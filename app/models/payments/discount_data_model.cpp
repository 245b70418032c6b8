/*
 * Turns a coupon into a record and back, passing most values through as raw JSON so that a number
 * or a text keeps its kind. Two members are converted: the expiry to a date-time and the message
 * to a plain text. fromRawJson only parses and then relies on fromJson for the checks.
 */
#include "app/models/payments/discount_data_model.h"

#include "toolkit/date/iso8601.h"
#include "toolkit/json/strict_reader.h"

namespace {

// A missing or non-text value fails inside read.text, a text that does not parse at the check
// below; either way no coupon is read without an expiry.
QDateTime expiryOf(const tk::StrictReader& read)
{
    const std::optional<QDateTime> expiry = tk::parseIso8601(read.text("expiry_date"));
    if (!expiry) {
        throw tk::FormatError("expected a date-time text", "expiry_date");
    }
    return *expiry;
}

} // namespace

DiscountDataModel DiscountDataModel::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.id = read.raw("id"),
            .couponCode = read.raw("coupon_code"),
            .percentOff = read.raw("percent_off"),
            .flatPrice = read.raw("flat_price"),
            .userId = read.raw("user_id"),
            .itemType = read.raw("item_type"),
            .itemId = read.raw("item_id"),
            .couponType = read.raw("coupon_type"),
            .count = read.raw("count"),
            .maxcount = read.raw("maxcount"),
            .expiryDate = expiryOf(read),
            .couponMsg = read.optText("coupon_msg").value_or(QString()),
            .maxdiscount = read.raw("maxdiscount")};
}

DiscountDataModel DiscountDataModel::fromRawJson(const QString& text)
{
    return fromJson(tk::parseJson(text));
}

tk::Json DiscountDataModel::toJson() const
{
    // A message that came absent or null goes out as an empty text, so a round trip does not
    // restore the null.
    return {{"id", id},
            {"coupon_code", couponCode},
            {"percent_off", percentOff},
            {"flat_price", flatPrice},
            {"user_id", userId},
            {"item_type", itemType},
            {"item_id", itemId},
            {"coupon_type", couponType},
            {"count", count},
            {"maxcount", maxcount},
            {"expiry_date", tk::toIso8601String(expiryDate)},
            {"coupon_msg", couponMsg},
            {"maxdiscount", maxdiscount}};
}
