#pragma once

#include "app/models/video/common_comment_reply.h"

#include <QWidget>

// One reply, indented from the left: the header row and the text.
class CommonCommentReplyCard final : public QWidget {
    Q_OBJECT

public:
    explicit CommonCommentReplyCard(const CommonCommentReply& reply, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(CommonCommentReplyCard)
};
