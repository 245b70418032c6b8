#pragma once

#include <QString>

#include <variant>

// Posts a testimonial: the review as typed and the stars chosen, 0 for none.
struct AddTestimonialEvent {
    QString testimonial;
    double rating = 0;
    bool operator==(const AddTestimonialEvent&) const = default;
};

using TestimonialEvent = std::variant<AddTestimonialEvent>;
