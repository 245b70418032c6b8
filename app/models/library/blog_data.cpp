/*
 * Carries a blog article between JSON and BlogData without checking or converting its values.
 */
#include "app/models/library/blog_data.h"

#include "toolkit/json/strict_reader.h"

BlogData BlogData::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    // raw gives null for an absent key, so toJson writes all seven keys even when the record
    // lacked some.
    return {.id = read.raw("id"),
            .title = read.raw("title"),
            .thumbnail = read.raw("thumbnail"),
            .contentUrl = read.raw("content_url"),
            .enable = read.raw("enable"),
            .datetime = read.raw("datetime"),
            .deleted = read.raw("deleted")};
}

tk::Json BlogData::toJson() const
{
    return {{"id", id},         {"title", title},       {"thumbnail", thumbnail}, {"content_url", contentUrl},
            {"enable", enable}, {"datetime", datetime}, {"deleted", deleted}};
}
