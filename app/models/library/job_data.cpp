/*
 * Reads a job notice of six required texts and writes it back unchanged.
 */
#include "app/models/library/job_data.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

JobData JobData::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    // "category" may be any text here; a value outside the three known ones is kept, not refused.
    return {.id = read.text("id"),
            .title = read.text("title"),
            .titleHi = read.text("title_hi"),
            .link = read.text("link"),
            .category = read.text("category"),
            .image = read.text("image")};
}

tk::Json JobData::toJson() const
{
    return {{"id", id},     {"title", title},       {"title_hi", titleHi},
            {"link", link}, {"category", category}, {"image", image}};
}
