#include "app/screens/common_comments_screen/common_comments_screen.h"

#include "app/blocs/common_comments/common_comments_bloc.h"
#include "app/config/default_config.h"
#include "app/helpers/page_route.h"
#include "app/screens/common_comments_screen/comment_input.h"
#include "app/screens/common_comments_screen/comment_list.h"
#include "app/screens/common_comments_screen/common_comment_card.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/custom_scaffold.h"
#include "toolkit/widgets/bloc_builder.h"
#include "toolkit/widgets/bloc_listener.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using common_comments::AddComment;
using common_comments::CommentAdded;
using common_comments::CommonCommentsError;
using common_comments::CommonCommentsLoaded;
using common_comments::CommonCommentsLoading;
using common_comments::LoadComments;
using CommentsState = common_comments::State;

namespace {

// The panel shows the list only for these; CommentAdded leaves it as it is.
bool rebuildsCommentList(const CommentsState&, const CommentsState& current)
{
    return std::holds_alternative<CommonCommentsLoading>(current) ||
           std::holds_alternative<CommonCommentsLoaded>(current) ||
           std::holds_alternative<CommonCommentsError>(current);
}

QWidget* commentsHeader(const std::function<void()>& viewAll)
{
    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(12, 8, 4, 4);
    row->addWidget(course_widgets::label(QStringLiteral("Comments"),
                                         {.color = tk::Color(0xFF000000), .fontSize = 16, .fontWeight = 600}));
    row->addStretch();
    auto* button = new QPushButton(QStringLiteral("View all"));
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    QObject::connect(button, &QPushButton::clicked, header, viewAll);
    row->addWidget(button);
    return header;
}

} // namespace

CommonCommentsScreen::CommonCommentsScreen(Properties properties, QWidget* parent)
    : tk::Screen(parent), m_properties(std::move(properties)), m_bloc(std::make_unique<CommonCommentsBloc>())
{
    setObjectName(QStringLiteral("CommonCommentsScreen"));
    m_bloc->add(LoadComments{.threadId = m_properties.threadId,
                             .isFolderCourse = m_properties.isFolderCourse,
                             .allComments = m_properties.allComments,
                             .isFeedPost = m_properties.isFeedPost});
}

CommonCommentsScreen::~CommonCommentsScreen()
{
    m_bloc->close();
}

QWidget* CommonCommentsScreen::build()
{
    if (DefaultConfig::inReviewMode())
        return new QWidget;
    if (!m_properties.fullPage)
        return commentsView();
    return new CustomScaffold({.body = commentsView(), .title = QString()});
}

QWidget* CommonCommentsScreen::commentsView()
{
    auto* view = new QWidget;
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (!m_properties.fullPage)
        column->addWidget(commentsHeader([this] { viewAll(); }));

    const Properties thread = m_properties;
    auto* cards = new tk::BlocBuilder<CommentsState>(
        *m_bloc,
        [thread](const CommentsState& state, QWidget*) {
            QList<QWidget*> shown;
            if (const auto* loaded = std::get_if<CommonCommentsLoaded>(&state)) {
                for (const CommonCommentData& comment : loaded->comments)
                    shown.push_back(new CommonCommentCard(comment, thread.threadId, thread.isFolderCourse,
                                                          thread.isFeedPost, true));
            }
            return comment_list::cardColumn(shown);
        },
        rebuildsCommentList);
    m_list = course_widgets::verticalScroll(cards);
    column->addWidget(m_list, 1);

    m_input = new CommentInput(QStringLiteral("Add a comment"), [this](const QString& text) { addComment(text); });
    column->addWidget(m_input);
    new tk::BlocListener<CommentsState>(
        *m_bloc,
        [this](const CommentsState&) {
            m_input->lineEdit()->clear();
            comment_list::scrollToNewest(m_list);
        },
        [](const CommentsState&, const CommentsState& current) {
            return std::holds_alternative<CommentAdded>(current);
        },
        view);
    return view;
}

void CommonCommentsScreen::addComment(const QString& text)
{
    if (text.trimmed().isEmpty())
        return;
    m_bloc->add(AddComment{.text = text,
                           .threadId = m_properties.threadId,
                           .isFolderCourse = m_properties.isFolderCourse,
                           .isFeedPost = m_properties.isFeedPost});
}

void CommonCommentsScreen::viewAll()
{
    Properties all = m_properties;
    all.fullPage = true;
    all.allComments = true;
    moveTo(this, new CommonCommentsScreen(all));
}
