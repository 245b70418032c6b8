#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

struct CommentPost;

// What a comment or a reply of the signed-in student carries: `text` as
// typed, the user id and name from the preferences store. Writes go out only
// after the Firebase sign-in, so the database's rules can hold the record's
// userId to the writer: signs in first when nobody is, and throws
// std::runtime_error when that fails or no student is signed in.
[[nodiscard]] QCoro::Task<CommentPost> signedInCommentPost(QString text);
