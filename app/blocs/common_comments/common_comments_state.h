#pragma once

#include "app/models/video/common_comment_data.h"

#include <QList>
#include <QString>

#include <variant>

// The states of CommonCommentsBloc, namespaced as its events are.
namespace common_comments {

struct CommonCommentsInitial {
    bool operator==(const CommonCommentsInitial&) const = default;
};
struct CommonCommentsLoading {
    bool operator==(const CommonCommentsLoading&) const = default;
};
// The thread's comments, newest first.
struct CommonCommentsLoaded {
    QList<CommonCommentData> comments;
    bool operator==(const CommonCommentsLoaded&) const = default;
};
struct CommonCommentsError {
    QString message;
    bool operator==(const CommonCommentsError&) const = default;
};
// A comment was stored; it arrives through the live list.
struct CommentAdded {
    bool operator==(const CommentAdded&) const = default;
};

using State =
    std::variant<CommonCommentsInitial, CommonCommentsLoading, CommonCommentsLoaded, CommonCommentsError, CommentAdded>;

} // namespace common_comments
