#pragma once

#include "app/models/video/common_comment_data.h"
#include "app/ui/tappable_card.h"

#include <QString>

// One comment: its header row and text and, with replying enabled, the
// "Reply" chip and the number of replies; a tap anywhere on it then opens the
// comment's reply page. With replying disabled a tap does nothing.
class CommonCommentCard final : public TappableCard {
    Q_OBJECT

public:
    CommonCommentCard(CommonCommentData comment, QString threadId, bool isFolderCourse, bool isFeedPost,
                      bool replyEnabled, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(CommonCommentCard)

private:
    void openReplies();

    CommonCommentData m_comment;
    QString m_threadId;
    bool m_isFolderCourse;
    bool m_isFeedPost;
    bool m_replyEnabled;
};
