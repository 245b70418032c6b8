/*
 * Maps the shorts answer to and from JSON, leaving each list item to VideoShortData, so one
 * invalid video fails the whole answer.
 */
#include "app/models/video/video_shorts_response.h"

#include "app/models/json_or_null.h"
#include "app/models/record_fields.h"
#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

VideoShortsResponse VideoShortsResponse::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.status = read.optInteger("status"),
            .message = read.optText("message"),
            .data = read.optRecords("data", &VideoShortData::fromJson),
            .total = read.optInteger("total")};
}

tk::Json VideoShortsResponse::toJson() const
{
    // An absent list goes out as null but an empty one as an empty list, which keeps the two
    // apart.
    return {{"status", jsonOrNull(status)},
            {"message", jsonOrNull(message)},
            {"data", data ? jsonList(*data, &VideoShortData::toJson) : tk::Json()},
            {"total", jsonOrNull(total)}};
}
