#pragma once

#include "app/models/accounts/available_courses_type.h"
#include "app/models/accounts/firebase_details.h"
#include "toolkit/json/json_fwd.h"

#include <QString>

#include <optional>

// One institute of the multi-institute product, as its login answers with it.
struct HalvorineData final {
    std::optional<QString> name;
    std::optional<QString> picture;
    // The institute's API root, enciphered with the field cipher.
    std::optional<QString> apiUrl;
    // None for a code that is not one of the three text codes, a number
    // included.
    std::optional<AvailableCoursesType> availableCoursesType;
    FirebaseDetails firebaseDetails;

    // Throws tk::FormatError for a member of the wrong kind or a missing
    // "firebase_details".
    [[nodiscard]] static HalvorineData fromJson(const tk::Json& json);
    // name, picture, api_url, availableCoursesType (its code or null),
    // firebase_details.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const HalvorineData&, const HalvorineData&) = default;
};
