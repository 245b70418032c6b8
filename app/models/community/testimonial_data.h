#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

// One approved testimonial of the dashboard carousel.
struct TestimonialData final {
    // The review text.
    QString testimonial;
    // Decimal text, such as "4.0".
    QString rating;
    QString name;
    // The author's picture; "" when none.
    QString image;

    // Throws tk::FormatError, naming the key, for "testimonial", "rating" or
    // "image" missing or not a text, or a "name" neither a text nor null
    // (absent or null read as "").
    [[nodiscard]] static TestimonialData fromJson(const tk::Json& json);
    // testimonial, rating, name, image.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const TestimonialData&, const TestimonialData&) = default;
};
