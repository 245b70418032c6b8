#pragma once

#include "toolkit/json/json.h"

// The study-material pack a course may be sold with. Every value is kept as
// the server sent it (texts as a rule); checkout shows the title, image and
// prices and adds `discountPrice` to the course amount.
struct StudyMaterialModel final {
    tk::Json id;
    tk::Json title;
    tk::Json titleHi;
    tk::Json image;
    tk::Json pdfLink;
    tk::Json demoPdf;
    tk::Json category;
    tk::Json sortingparam;
    tk::Json type;
    tk::Json freeStatus;
    tk::Json enable;
    tk::Json saveFlag;
    tk::Json farrowenEmiPrice;
    tk::Json price;
    tk::Json priceKicker;
    tk::Json validity;
    tk::Json appCategory;
    tk::Json teacherId;
    tk::Json discountPrice;

    // Throws tk::FormatError unless `json` is an object; absent keys read as
    // null.
    [[nodiscard]] static StudyMaterialModel fromJson(const tk::Json& json);
    // All nineteen keys in the order of the fields above, nulls included.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const StudyMaterialModel&, const StudyMaterialModel&) = default;
};
