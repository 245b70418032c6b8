#pragma once

#include <QString>

// What a student writes as a comment or a reply on a recorded video or a
// feed post; the database record adds the time it was written.
struct CommentPost final {
    QString userComment;
    QString userId;
    // Shown as written: the database rules cannot check it.
    QString userName;

    bool operator==(const CommentPost&) const = default;
};
