#pragma once

#include "app/models/video/common_comment_data.h"
#include "toolkit/widgets/screen.h"

#include <QString>

#include <memory>

class CommentInput;
class CommentRepliesBloc;
class QScrollArea;

// The reply page of one comment: the comment on top (without its reply
// chip), its replies live from the app's database, newest first, and an
// input to add one. It makes its own controller and asks it for the replies
// at once.
class CommonCommentReplyWidget final : public tk::Screen {
    Q_OBJECT

public:
    CommonCommentReplyWidget(CommonCommentData comment, QString threadId, bool isFolderCourse, bool isFeedPost,
                             QWidget* parent = nullptr);
    ~CommonCommentReplyWidget() override;
    Q_DISABLE_COPY_MOVE(CommonCommentReplyWidget)

    [[nodiscard]] CommentRepliesBloc& bloc() const { return *m_bloc; }

protected:
    [[nodiscard]] QWidget* build() override;

private:
    void addReply(const QString& text);

    CommonCommentData m_comment;
    QString m_threadId;
    bool m_isFolderCourse;
    bool m_isFeedPost;
    std::unique_ptr<CommentRepliesBloc> m_bloc;
    CommentInput* m_input = nullptr;
    QScrollArea* m_list = nullptr;
};
