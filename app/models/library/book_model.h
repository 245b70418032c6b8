#pragma once

#include "toolkit/json/json.h"

// The printed book a course may be sold with. Every value is kept as the
// server sent it (texts as a rule); checkout shows the title, image and price
// and adds the price to the course amount.
struct BookModel final {
    tk::Json id;
    tk::Json title;
    tk::Json price;
    tk::Json priceWithoutShipping;
    tk::Json shippingPrice;
    tk::Json priceKicker;
    tk::Json category;
    tk::Json subcategory;
    tk::Json image;
    tk::Json link;
    tk::Json demoPdf;
    tk::Json description;
    tk::Json sizes;
    tk::Json colors;
    tk::Json appCategory;
    tk::Json datetime;
    tk::Json status;
    tk::Json sortingparam;
    tk::Json teacherId;

    // Throws tk::FormatError unless `json` is an object; absent keys read as
    // null.
    [[nodiscard]] static BookModel fromJson(const tk::Json& json);
    // All nineteen keys in the order of the fields above, nulls included.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const BookModel&, const BookModel&) = default;
};
