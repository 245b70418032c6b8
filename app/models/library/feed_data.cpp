/*
 * Converts a feed post to and from JSON: the date is parsed, the description may be missing and
 * the other members are required texts.
 */
#include "app/models/library/feed_data.h"

#include "app/models/record_field_kinds.h"

FeedData FeedData::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    // A post without a video or link must still send "video_url" and "url" as texts, if only empty
    // ones; leaving either out fails the record.
    return {.id = read.text("id"),
            .courseId = read.text("course_id"),
            .sortingparam = read.text("sortingparam"),
            .title = read.text("title"),
            .language = read.text("language"),
            .imageUrl = read.text("image_url"),
            .itemType = read.text("item_type"),
            .itemId = read.text("item_id"),
            .url = read.text("url"),
            .addedOn = readDateTime(read, "added_on"),
            .videoUrl = read.text("video_url"),
            .description = read.optText("description").value_or(QString())};
}

tk::Json FeedData::toJson() const
{
    // A missing description was read as "", so it is written as "" and not as null.
    return {{"id", id},
            {"course_id", courseId},
            {"sortingparam", sortingparam},
            {"title", title},
            {"language", language},
            {"image_url", imageUrl},
            {"item_type", itemType},
            {"item_id", itemId},
            {"url", url},
            {"added_on", tk::toIso8601String(addedOn)},
            {"video_url", videoUrl},
            {"description", description}};
}
