#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

// One exam category of the catalogue, as the category list answers with it
// and the store keeps it.
struct CourseCategoryData final {
    QString id;
    QString examName;
    QString examCategory;
    QString examLogo;
    QString appCategory;
    QString sortingparam;
    QString enable;
    QString gifDisplay;
    QString examslugify;

    // Throws tk::FormatError, naming the member, for any member that is
    // missing, null or not a text ("1" parses, the number 1 does not).
    [[nodiscard]] static CourseCategoryData fromJson(const tk::Json& json);
    // The nine members in the order of the fields above.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const CourseCategoryData&, const CourseCategoryData&) = default;
};
