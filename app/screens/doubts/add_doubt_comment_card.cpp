#include "app/screens/doubts/add_doubt_comment_card.h"

#include "app/blocs/doubt/doubt_bloc.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/doubts/doubt_parts.h"
#include "toolkit/provider/provider_scope.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

AddDoubtCommentCard::AddDoubtCommentCard(AddDoubtCommentData comment, const QString& signedInUserId, QWidget* parent)
    : QWidget(parent), m_comment(std::move(comment))
{
    setObjectName(QStringLiteral("AddDoubtCommentCard"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(15, 8, 15, 8);
    column->setSpacing(6);
    std::function<void()> onDelete;
    if (m_comment.userId == signedInUserId)
        onDelete = [this] { tk::read<DoubtBloc>(this).add(DeleteComment{.commentId = m_comment.id}); };
    column->addWidget(doubt_parts::authorRow(m_comment.userName, m_comment.datetime, std::move(onDelete),
                                             QStringLiteral("commentDeleteButton")));

    auto* textRow = new QHBoxLayout;
    textRow->setContentsMargins(17, 0, 0, 0);
    textRow->setSpacing(10);
    auto* line = new QFrame;
    line->setFixedWidth(2);
    line->setAutoFillBackground(true);
    QPalette grey = line->palette();
    grey.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    line->setPalette(grey);
    textRow->addWidget(line);
    QLabel* text = course_widgets::label(m_comment.comment, {.color = tk::Color(0xFF616161), .fontSize = 15});
    text->setObjectName(QStringLiteral("commentText"));
    text->setWordWrap(true);
    textRow->addWidget(text, 1);
    column->addLayout(textRow);
    if (!m_comment.image.isEmpty())
        column->addWidget(doubt_parts::picture(m_comment.image));
}
