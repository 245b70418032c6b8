#include "app/models/home/slider_data.h"

#include "toolkit/json/strict_reader.h"

SliderData SliderData::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.id = read.text("id"),
            .imageLink = read.text("ImageLink"),
            .typeFlag = read.raw("TypeFlag"),
            .itemId = read.text("Item_id"),
            .title = read.text("title"),
            .url = read.text("url")};
}

tk::Json SliderData::toJson() const
{
    return {{"id", id},          {"ImageLink", imageLink}, {"TypeFlag", typeFlag},
            {"Item_id", itemId}, {"title", title},         {"url", url}};
}
