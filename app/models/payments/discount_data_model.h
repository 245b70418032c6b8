#pragma once

#include "toolkit/json/json.h"

#include <QDateTime>
#include <QString>

// A coupon: the answer of a coupon check, one of a course's featured coupons
// or the applied coupon the store keeps. Apart from the expiry and the
// message, values are kept as the server sent them.
struct DiscountDataModel final {
    tk::Json id;
    tk::Json couponCode;
    tk::Json percentOff;
    tk::Json flatPrice;
    tk::Json userId;
    tk::Json itemType;
    tk::Json itemId;
    tk::Json couponType;
    tk::Json count;
    tk::Json maxcount;
    // Local time unless the text named a zone, as Dart's DateTime.parse reads
    // it.
    QDateTime expiryDate;
    QString couponMsg;
    tk::Json maxdiscount;

    // Throws tk::FormatError for an "expiry_date" that is missing or not a
    // text holding a date-time, and for a "coupon_msg" that is neither a text
    // nor null (absent or null read as "").
    [[nodiscard]] static DiscountDataModel fromJson(const tk::Json& json);
    // fromJson of the object the JSON text holds; tk::FormatError for
    // malformed text or one that holds no object.
    [[nodiscard]] static DiscountDataModel fromRawJson(const QString& text);
    // The thirteen keys in the order of the fields above, "expiry_date" in
    // ISO-8601 form, which fromJson reads back as the same instant.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const DiscountDataModel&, const DiscountDataModel&) = default;
};
