#pragma once

#include "toolkit/json/json.h"

#include <QString>

#include <optional>

// One store product as global search finds it; the search page shows it as a
// store card.
struct SearchProductModel final {
    QString id;
    QString title;
    std::optional<QString> costPrice;
    QString mrp;
    QString price;
    QString priceWithoutShipping;
    QString shippingPrice;
    std::optional<QString> priceKicker;
    std::optional<QString> attachedCourse;
    std::optional<QString> attachedCoursePrice;
    std::optional<QString> folderCourse;
    std::optional<QString> validity;
    std::optional<QString> category;
    std::optional<QString> subcategory;
    QString image;
    std::optional<QString> link;
    std::optional<QString> demoPdf;
    QString description;
    std::optional<QString> sizes;
    std::optional<QString> colors;
    std::optional<QString> appCategory;
    std::optional<QString> datetime;
    std::optional<QString> status;
    std::optional<QString> sortingparam;
    std::optional<QString> teacherId;
    std::optional<QString> routeAccount;
    std::optional<QString> deleted;
    std::optional<QString> slug;
    std::optional<QString> isOutOfStock;
    std::optional<QString> isBestSeller;
    // Any value; none sent reads as the number 0.
    tk::Json avgRating;
    std::optional<QString> testPassCompulsory;
    // The text form of whatever was sent.
    QString isPaid;
    std::optional<QString> isCombo;
    QString enableRichSnippets;
    QString metaTitle;
    QString metaDescription;
    QString jsonldSchema;
    // The coupons as sent, unparsed; always a list.
    tk::Json featuredDiscounts = tk::Json::array();
    std::optional<QString> termsAndConditionsPdf;

    // Throws tk::FormatError, naming the key, for "id", "title", "mrp",
    // "price", "price_without_shipping", "shipping_price", "image" or
    // "description" missing or not a text, "featured_discounts" neither a
    // list nor null, and any other text member of another kind. Absent or
    // null: "enable_rich_snippets" reads "0", the meta texts and the schema
    // "", the coupons an empty list.
    [[nodiscard]] static SearchProductModel fromJson(const tk::Json& json);
    // The 40 keys in the order above, empty members as null.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const SearchProductModel&, const SearchProductModel&) = default;
};
