#include "app/models/video/video_timestamp_model.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

VideoTimestampModel VideoTimestampModel::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.fromTime = read.text("from_time"), .toTime = read.text("to_time"), .title = read.text("title")};
}

tk::Json VideoTimestampModel::toJson() const
{
    return {{"from_time", fromTime}, {"to_time", toTime}, {"title", title}};
}
