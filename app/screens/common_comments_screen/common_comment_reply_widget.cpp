#include "app/screens/common_comments_screen/common_comment_reply_widget.h"

#include "app/blocs/comment_replies/comment_replies_bloc.h"
#include "app/screens/common_comments_screen/comment_input.h"
#include "app/screens/common_comments_screen/comment_list.h"
#include "app/screens/common_comments_screen/common_comment_card.h"
#include "app/screens/common_comments_screen/common_comment_reply_card.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/custom_scaffold.h"
#include "toolkit/widgets/bloc_builder.h"
#include "toolkit/widgets/bloc_listener.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

using comment_replies::AddReply;
using comment_replies::CommentRepliesError;
using comment_replies::CommentRepliesLoaded;
using comment_replies::CommentRepliesLoading;
using comment_replies::LoadReplies;
using comment_replies::ReplyAdded;
using RepliesState = comment_replies::State;

namespace {

bool rebuildsReplyList(const RepliesState&, const RepliesState& current)
{
    return std::holds_alternative<CommentRepliesLoading>(current) ||
           std::holds_alternative<CommentRepliesLoaded>(current) ||
           std::holds_alternative<CommentRepliesError>(current);
}

} // namespace

CommonCommentReplyWidget::CommonCommentReplyWidget(CommonCommentData comment, QString threadId, bool isFolderCourse,
                                                   bool isFeedPost, QWidget* parent)
    : tk::Screen(parent),
      m_comment(std::move(comment)),
      m_threadId(std::move(threadId)),
      m_isFolderCourse(isFolderCourse),
      m_isFeedPost(isFeedPost),
      m_bloc(std::make_unique<CommentRepliesBloc>())
{
    setObjectName(QStringLiteral("CommonCommentReplyWidget"));
    m_bloc->add(LoadReplies{.threadId = m_threadId,
                            .isFolderCourse = m_isFolderCourse,
                            .isFeedPost = m_isFeedPost,
                            .commentKey = m_comment.key});
}

CommonCommentReplyWidget::~CommonCommentReplyWidget()
{
    m_bloc->close();
}

QWidget* CommonCommentReplyWidget::build()
{
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new CommonCommentCard(m_comment, m_threadId, m_isFolderCourse, m_isFeedPost, false));
    column->addSpacing(8);
    auto* cards = new tk::BlocBuilder<RepliesState>(
        *m_bloc,
        [](const RepliesState& state, QWidget*) {
            QList<QWidget*> shown;
            if (const auto* loaded = std::get_if<CommentRepliesLoaded>(&state)) {
                for (const CommonCommentReply& reply : loaded->replies)
                    shown.push_back(new CommonCommentReplyCard(reply));
            }
            return comment_list::cardColumn(shown);
        },
        rebuildsReplyList);
    m_list = course_widgets::verticalScroll(cards);
    column->addWidget(m_list, 1);
    m_input = new CommentInput(QStringLiteral("Add a reply"), [this](const QString& text) { addReply(text); });
    column->addWidget(m_input);
    new tk::BlocListener<RepliesState>(
        *m_bloc,
        [this](const RepliesState&) {
            m_input->lineEdit()->clear();
            comment_list::scrollToNewest(m_list);
        },
        [](const RepliesState&, const RepliesState& current) { return std::holds_alternative<ReplyAdded>(current); },
        body);
    return new CustomScaffold({.body = body, .title = QString()});
}

void CommonCommentReplyWidget::addReply(const QString& text)
{
    if (text.trimmed().isEmpty() || m_comment.key.trimmed().isEmpty())
        return;
    const auto* loaded = std::get_if<CommentRepliesLoaded>(&m_bloc->state());
    m_bloc->add(AddReply{.text = text,
                         .threadId = m_threadId,
                         .isFolderCourse = m_isFolderCourse,
                         .isFeedPost = m_isFeedPost,
                         .commentKey = m_comment.key,
                         .replyIndex = QString::number(loaded ? loaded->replies.size() : 0)});
}
