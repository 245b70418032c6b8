/*
 * Shows one matched question as a tappable row: its text, chapter and subject above a dividing
 * line. The row keeps the match and the id of the question that was asked, as loading an answer
 * needs both ids. A tap sends them to ViewAnswerBloc and opens the video answer screen, which is
 * given no data of its own.
 */
#include "app/screens/instant_doubts/view_answer_list_view_item.h"

#include "app/blocs/view_answers/view_answer_bloc.h"
#include "app/helpers/page_route.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/instant_doubts/view_video_answer.h"
#include "toolkit/provider/provider_scope.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const tk::Color kMatchGrey(0xFF9E9E9E);
// Line height 2 of the subject's 14 points.
constexpr int kMatchSubjectHeight = 28;

} // namespace

// The base class receives this before the members exist. That is sound because the callback runs
// on a tap, when construction is over, and not while the base is being built.
ViewAnswerListViewItem::ViewAnswerListViewItem(MatchedQuestion match, QString askedQuestionId, QWidget* parent)
    : TappableCard([this] { openAnswer(); }, parent),
      m_match(std::move(match)),
      m_askedQuestionId(std::move(askedQuestionId))
{
    setObjectName(QStringLiteral("ViewAnswerListViewItem"));
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(m_match.ocrText);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QLabel* text = course_widgets::label(m_match.ocrText, {.color = tk::Color(0xFF000000), .fontSize = 14});
    text->setWordWrap(true);
    column->addWidget(text);
    column->addSpacing(3);
    QLabel* chapter = course_widgets::label(m_match.chapter, {.color = kMatchGrey, .fontSize = 14, .fontWeight = 500});
    chapter->setWordWrap(true);
    column->addWidget(chapter);
    column->addSpacing(5);
    QLabel* subject = course_widgets::label(m_match.subject, {.color = kMatchGrey, .fontSize = 14, .fontWeight = 700});
    subject->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    subject->setMinimumHeight(kMatchSubjectHeight);
    column->addWidget(subject);
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: #E0E0E0;"));
    column->addWidget(divider);
}

void ViewAnswerListViewItem::openAnswer()
{
    // parentId is the asked question and questionId the match; swapping them would ask for a
    // different answer. The event is added before the new screen is made.
    tk::read<ViewAnswerBloc>(this).add(LoadAnswer{.parentId = m_askedQuestionId, .questionId = m_match.questionId});
    moveTo(this, new ViewVideoAnswer);
}
