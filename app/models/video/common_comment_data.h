#pragma once

#include "app/models/video/common_comment_reply.h"

#include "toolkit/json/json_fwd.h"

#include <QList>
#include <QString>

#include <optional>

// One comment of a recorded video or a feed post, stored under a push key of
// the thread's node; its replies, when it has any, are the array "replies".
struct CommonCommentData final {
    // The push key; not part of the stored record.
    QString key;
    // Milliseconds since the epoch, from the sender's clock.
    std::optional<qint64> postedAt;
    // Present only when the stored comment has "replies".
    std::optional<QList<CommonCommentReply>> replies;
    std::optional<QString> userComment;
    std::optional<QString> userId;
    std::optional<QString> userName;

    // Throws tk::FormatError unless `json` is an object whose keys are of
    // their kinds and whose "replies", when present, is an array of reply
    // objects. The array's empty places (null) are skipped: the database
    // hands a list with gaps back that way.
    [[nodiscard]] static CommonCommentData fromFirebase(const QString& key, const tk::Json& json);
    // postedAt, replies (only when present), userComment, userId, userName.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const CommonCommentData&, const CommonCommentData&) = default;
};
