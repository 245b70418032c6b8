/*
 * Converts a social link to and from JSON, keeping absent values apart from empty texts by means
 * of optionals.
 */
#include "app/models/community/social_link_model.h"

#include "app/models/json_or_null.h"
#include "toolkit/json/strict_reader.h"

SocialLinkModel SocialLinkModel::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.icon = read.optText("icon"),
            .type = socialLinkTypeFromJson(read.text("type")),
            .url = read.optText("url"),
            .pageId = read.optText("page_id"),
            .position = read.optInteger("position")};
}

tk::Json SocialLinkModel::toJson() const
{
    // The kind is written from the enum, not from the text received: a "type" of "Facebook" was
    // read as web and goes out as "WEB".
    return {{"page_id", jsonOrNull(pageId)},
            {"icon", jsonOrNull(icon)},
            {"position", jsonOrNull(position)},
            {"url", jsonOrNull(url)},
            {"type", socialLinkTypeToJson(type)}};
}
