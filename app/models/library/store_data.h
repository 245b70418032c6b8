#pragma once

#include "app/models/payments/discount_data_model.h"
#include "toolkit/json/json.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

struct SearchProductModel;

// One product of the store: a printed book or other goods, as the store
// list, the product page and the order form carry it. Members of type
// tk::Json are kept as the server sent them; prices are shown and charged
// through their text form, which must be a decimal number.
struct StoreData final {
    // Sent as "item_id" and "product_id" with orders.
    QString id;
    QString title;
    std::optional<QString> slugifytitle;
    tk::Json price;
    // The unit price before shipping, decimal text.
    QString priceWithoutShipping;
    // Decimal text.
    QString shippingPrice;
    QString priceKicker;
    QString category;
    QString subcategory;
    // One picture address, or several separated by ",".
    QString image;
    QString link;
    // A sample PDF; blank means none.
    QString demoPdf;
    // Plain text or HTML.
    QString description;
    // Sizes separated by ","; blank means none.
    QString sizes;
    // JSON text of a list of {value, hexCode} colours; blank or none means
    // no colours.
    std::optional<QString> colors;
    QString appCategory;
    QDateTime datetime;
    QString status;
    QString teacherId;
    // "1": the product's discount codes are disabled.
    std::optional<QString> disableDiscountCode;
    // "1": out of stock.
    std::optional<QString> isOutOfStock;
    // The list price, struck through when above the price.
    std::optional<QString> mrp;
    // "1" in its text form once bought.
    tk::Json isPaid;
    std::optional<QString> isBestSeller;
    tk::Json avgRating;
    std::optional<QString> testPassCompulsory;
    std::optional<QString> isCombo;
    std::optional<QString> termsAndConditionsPdf;
    std::optional<QString> enableRichSnippets;
    std::optional<QString> metaTitle;
    std::optional<QString> metaDescription;
    std::optional<QString> jsonldSchema;
    // Coupons shown with the product; malformed ones are dropped one by one.
    std::optional<QList<DiscountDataModel>> featuredDiscounts;

    // Throws tk::FormatError, naming the key, for a required text that is
    // missing, null or not a text (every QString member), a "datetime" that
    // is not a date-time, or "slugifytitle", "colors",
    // "disable_discount_code" or "is_out_of_stock" neither a text nor null.
    // The optional members of any other kind keep their text form (null and
    // absent stay empty); "featured_discounts" that is not a list is none.
    [[nodiscard]] static StoreData fromJson(const tk::Json& json);
    // A global-search product as a store product: its texts as they are,
    // the missing ones empty, "datetime" read from its text (the current
    // time when absent or unreadable).
    [[nodiscard]] static StoreData fromSearchProduct(const SearchProductModel& product);
    // The 33 keys in the order above, "datetime" in ISO-8601 form and empty
    // members as null.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const StoreData&, const StoreData&) = default;
};
