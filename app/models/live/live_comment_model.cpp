/*
 * Converts a live-chat message between its record and its JSON object, insisting on the author,
 * the text and a time.
 */
#include "app/models/live/live_comment_model.h"

#include "app/models/json_or_null.h"
#include "toolkit/json/format_error.h"
#include "toolkit/json/strict_reader.h"

LiveCommentModel LiveCommentModel::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    // Presence is the only check on the time, because raw hands over any kind and the
    // server-timestamp placeholder is not a number.
    if (!read.has("postedAt")) {
        throw tk::FormatError("missing (expected a value)", "postedAt");
    }
    return {.pinstatus = read.optText("pinstatus"),
            .postedAt = read.raw("postedAt"),
            .userComment = read.text("userComment"),
            .userFlag = read.optText("userFlag"),
            .userId = read.text("userId"),
            .userName = read.text("userName"),
            .userTime = read.optText("userTime")};
}

tk::Json LiveCommentModel::toJson() const
{
    return {{"pinstatus", jsonOrNull(pinstatus)}, {"postedAt", postedAt}, {"userComment", userComment},
            {"userFlag", jsonOrNull(userFlag)},   {"userId", userId},     {"userName", userName},
            {"userTime", jsonOrNull(userTime)}};
}
