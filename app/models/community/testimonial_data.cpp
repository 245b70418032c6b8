/*
 * Converts a testimonial to and from JSON, with the name as the one lenient key: null is read as
 * "" and then written as "", not as null.
 */
#include "app/models/community/testimonial_data.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

TestimonialData TestimonialData::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.testimonial = read.text("testimonial"),
            .rating = read.text("rating"),
            .name = read.optText("name").value_or(QString()),
            .image = read.text("image")};
}

tk::Json TestimonialData::toJson() const
{
    return {{"testimonial", testimonial}, {"rating", rating}, {"name", name}, {"image", image}};
}
