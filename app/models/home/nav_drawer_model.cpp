#include "app/models/home/nav_drawer_model.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

NavDrawerModel NavDrawerModel::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.position = read.integer("position"),
            .title = read.text("title"),
            .type = navDrawerItemTypeFromString(read.text("type")),
            .url = read.text("url")};
}

tk::Json NavDrawerModel::toJson() const
{
    return {{"position", position}, {"title", title}, {"type", wireName(type)}, {"url", url}};
}
