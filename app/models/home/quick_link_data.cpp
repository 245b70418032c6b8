#include "app/models/home/quick_link_data.h"

#include "app/models/record_field_kinds.h"

QuickLinkData QuickLinkData::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.id = read.text("id"),
            .title = read.text("title"),
            .image = read.text("image"),
            .link = read.text("link"),
            .description = read.text("description"),
            .sortingparam = read.text("sortingparam"),
            .status = read.text("status"),
            .datetime = readDateTime(read, "datetime")};
}

tk::Json QuickLinkData::toJson() const
{
    return {{"id", id},
            {"title", title},
            {"image", image},
            {"link", link},
            {"description", description},
            {"sortingparam", sortingparam},
            {"status", status},
            {"datetime", tk::toIso8601String(datetime)}};
}
