/*
 * Reads and writes what is left of a view limit, strict about the time and lenient about the
 * count.
 */
#include "app/models/video/video_restriction_data_model.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"
#include "toolkit/text/dart_text.h"
#include "toolkit/text/number_parse.h"

VideoRestrictionDataModel VideoRestrictionDataModel::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    // A count sent as 3 or as the text "3" gives 3, while "many" gives 0 rather than an error.
    return {.timeLeft = read.text("time_left"),
            .videoViewsLeft = tk::parseInteger(tk::dartText(read.raw("video_views_left"))).value_or(0)};
}

tk::Json VideoRestrictionDataModel::toJson() const
{
    return {{"time_left", timeLeft}, {"video_views_left", videoViewsLeft}};
}
