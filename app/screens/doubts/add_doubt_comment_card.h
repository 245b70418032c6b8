#pragma once

#include "app/models/community/add_doubt_comment_data.h"

#include <QWidget>

// One comment on a doubt: the author row (with a delete button on the
// signed-in student's own comments, which asks the doubt controller to remove
// it at once), the text beside a thin grey line, and its picture. The button
// only shows what the server decides by the request's token.
class AddDoubtCommentCard final : public QWidget {
    Q_OBJECT

public:
    AddDoubtCommentCard(AddDoubtCommentData comment, const QString& signedInUserId, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(AddDoubtCommentCard)

private:
    AddDoubtCommentData m_comment;
};
