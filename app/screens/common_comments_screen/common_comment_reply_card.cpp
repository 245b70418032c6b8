#include "app/screens/common_comments_screen/common_comment_reply_card.h"

#include "app/screens/common_comments_screen/comment_header.h"

#include <QVBoxLayout>

namespace {

constexpr int kReplyIndent = 40;

} // namespace

CommonCommentReplyCard::CommonCommentReplyCard(const CommonCommentReply& reply, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CommonCommentReplyCard"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kReplyIndent, 8, 12, 8);
    column->setSpacing(6);
    column->addWidget(comment_header::headerRow(reply.userName.value_or(QString()), reply.postedAt));
    column->addWidget(comment_header::commentText(reply.userComment));
}
