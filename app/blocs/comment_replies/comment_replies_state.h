#pragma once

#include "app/models/video/common_comment_reply.h"

#include <QList>
#include <QString>

#include <variant>

namespace comment_replies {

struct CommentRepliesInitial {
    bool operator==(const CommentRepliesInitial&) const = default;
};
struct CommentRepliesLoading {
    bool operator==(const CommentRepliesLoading&) const = default;
};
// The comment's newest 50 replies, newest first.
struct CommentRepliesLoaded {
    QList<CommonCommentReply> replies;
    bool operator==(const CommentRepliesLoaded&) const = default;
};
struct CommentRepliesError {
    QString message;
    bool operator==(const CommentRepliesError&) const = default;
};
// A reply was stored; it arrives through the live list.
struct ReplyAdded {
    bool operator==(const ReplyAdded&) const = default;
};

using State =
    std::variant<CommentRepliesInitial, CommentRepliesLoading, CommentRepliesLoaded, CommentRepliesError, ReplyAdded>;

} // namespace comment_replies
