/*
 * Turns one stored reply into a value and back, key by key: an absent field comes in as none and
 * goes out as an explicit null, so all four keys are in the object that toJson makes.
 */
#include "app/models/video/common_comment_reply.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

CommonCommentReply CommonCommentReply::fromFirebase(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.postedAt = read.optInteger("postedAt"),
            .userComment = read.optText("userComment"),
            .userId = read.optText("userId"),
            .userName = read.optText("userName")};
}

tk::Json CommonCommentReply::toJson() const
{
    tk::Json json = tk::Json::object();
    json["postedAt"] = postedAt ? tk::Json(*postedAt) : tk::Json();
    json["userComment"] = userComment ? tk::Json(*userComment) : tk::Json();
    json["userId"] = userId ? tk::Json(*userId) : tk::Json();
    json["userName"] = userName ? tk::Json(*userName) : tk::Json();
    return json;
}
