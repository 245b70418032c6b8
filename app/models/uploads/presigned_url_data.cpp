/*
 * Converts a pair of storage addresses to and from JSON; either may be missing, so a caller must
 * check before using one.
 */
#include "app/models/uploads/presigned_url_data.h"

#include "app/models/json_or_null.h"
#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

PresignedUrlData PresignedUrlData::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.presignedUrl = read.optText("presignedUrl"), .actualUrl = read.optText("actualUrl")};
}

tk::Json PresignedUrlData::toJson() const
{
    return {{"presignedUrl", jsonOrNull(presignedUrl)}, {"actualUrl", jsonOrNull(actualUrl)}};
}
