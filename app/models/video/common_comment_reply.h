#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

#include <optional>

// One reply to a comment of a recorded video or a feed post, as stored at
// its decimal index under the comment's "replies".
struct CommonCommentReply final {
    // Milliseconds since the epoch, from the sender's clock.
    std::optional<qint64> postedAt;
    std::optional<QString> userComment;
    std::optional<QString> userId;
    std::optional<QString> userName;

    // Throws tk::FormatError unless `json` is an object whose four keys, when
    // present, are of their kinds.
    [[nodiscard]] static CommonCommentReply fromFirebase(const tk::Json& json);
    [[nodiscard]] static CommonCommentReply fromJson(const tk::Json& json) { return fromFirebase(json); }
    // postedAt, userComment, userId, userName; null for none.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const CommonCommentReply&, const CommonCommentReply&) = default;
};
