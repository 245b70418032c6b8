#include "app/models/home/featured_class_data.h"

#include "app/models/record_field_kinds.h"

FeaturedClassData FeaturedClassData::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.id = read.text("id"),
            .link = read.text("link"),
            .title = read.text("title"),
            .dateAndTime = read.text("date_and_time"),
            .liveStatus = read.text("live_status"),
            .downloadLink = read.text("download_link"),
            .views = read.text("views"),
            .likes = read.text("likes"),
            .videoid = read.text("videoid"),
            .published = readDateTime(read, "published"),
            .duration = read.text("duration")};
}

tk::Json FeaturedClassData::toJson() const
{
    return {{"id", id},
            {"link", link},
            {"title", title},
            {"date_and_time", dateAndTime},
            {"live_status", liveStatus},
            {"download_link", downloadLink},
            {"views", views},
            {"likes", likes},
            {"videoid", videoid},
            {"published", tk::toIso8601String(published)},
            {"duration", duration}};
}
