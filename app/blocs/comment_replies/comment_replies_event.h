#pragma once

#include <QString>

#include <variant>

// The events of CommentRepliesBloc, namespaced as the comments' are.
namespace comment_replies {

// Opens the live list of one comment's replies.
struct LoadReplies {
    QString threadId;
    bool isFolderCourse = false;
    bool isFeedPost = false;
    // The comment's push key.
    QString commentKey;
    bool operator==(const LoadReplies&) const = default;
};
struct AddReply {
    // As typed; blank text sends nothing.
    QString text;
    QString threadId;
    bool isFolderCourse = false;
    bool isFeedPost = false;
    QString commentKey;
    // The number of replies loaded, in decimal: the reply's index unless the
    // stored list has grown past it meanwhile.
    QString replyIndex;
    bool operator==(const AddReply&) const = default;
};

using Event = std::variant<LoadReplies, AddReply>;

} // namespace comment_replies
