#pragma once

#include <QString>

#include <variant>

// The events of CommonCommentsBloc. Their own namespace keeps them apart from
// the doubt feature's classes of the same names.
namespace common_comments {

// Opens the live list of a thread's comments.
struct LoadComments {
    // A video item's id, or a feed post's id.
    QString threadId;
    // A folder course's video: its thread is the id with "_f" added.
    bool isFolderCourse = false;
    // Every comment instead of the newest 50.
    bool allComments = false;
    bool isFeedPost = false;
    bool operator==(const LoadComments&) const = default;
};
struct AddComment {
    // As typed; blank text sends nothing.
    QString text;
    QString threadId;
    bool isFolderCourse = false;
    bool isFeedPost = false;
    bool operator==(const AddComment&) const = default;
};

using Event = std::variant<LoadComments, AddComment>;

} // namespace common_comments
