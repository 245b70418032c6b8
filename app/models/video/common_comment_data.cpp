/*
 * Builds a comment with its replies from a Firebase node and writes it back as JSON. The node's
 * key comes in as an argument and is kept on the record, but toJson does not write it, so whoever
 * stores the JSON must keep the key alongside.
 */
#include "app/models/video/common_comment_data.h"

#include "toolkit/json/format_error.h"
#include "toolkit/json/json.h"
#include "toolkit/json/json_kind.h"
#include "toolkit/json/strict_reader.h"

#include <string>

namespace {

// Reads the replies in order and reports a bad one by its position in the stored list.
QList<CommonCommentReply> storedReplies(const tk::Json& list)
{
    if (!list.is_array())
        throw tk::FormatError("expected an array, got " + std::string(tk::describeKind(list)), "replies");
    QList<CommonCommentReply> replies;
    for (std::size_t index = 0; index < list.size(); ++index) {
        // Firebase gives null for gaps in a list with numeric keys, so these are skipped and not
        // treated as errors.
        if (list[index].is_null())
            continue;
        try {
            replies.push_back(CommonCommentReply::fromFirebase(list[index]));
        } catch (const tk::FormatError& error) {
            // The index counts skipped gaps: in [null, bad] the error names "replies[1]".
            throw error.within("replies[" + std::to_string(index) + "]");
        }
    }
    return replies;
}

} // namespace

CommonCommentData CommonCommentData::fromFirebase(const QString& key, const tk::Json& json)
{
    const tk::StrictReader read(json);
    CommonCommentData comment{.key = key,
                              .postedAt = read.optInteger("postedAt"),
                              .replies = std::nullopt,
                              .userComment = read.optText("userComment"),
                              .userId = read.optText("userId"),
                              .userName = read.optText("userName")};
    if (read.has("replies"))
        comment.replies = storedReplies(read.raw("replies"));
    return comment;
}

tk::Json CommonCommentData::toJson() const
{
    tk::Json json = tk::Json::object();
    json["postedAt"] = postedAt ? tk::Json(*postedAt) : tk::Json();
    // No replies leaves the key out, but an empty list is written as [].
    if (replies) {
        tk::Json list = tk::Json::array();
        for (const CommonCommentReply& reply : *replies)
            list.push_back(reply.toJson());
        json["replies"] = std::move(list);
    }
    json["userComment"] = userComment ? tk::Json(*userComment) : tk::Json();
    json["userId"] = userId ? tk::Json(*userId) : tk::Json();
    json["userName"] = userName ? tk::Json(*userName) : tk::Json();
    return json;
}
