#include "app/screens/doubts/doubts_card.h"

#include "app/blocs/doubt/doubt_bloc.h"
#include "app/helpers/page_route.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/screens/doubts/add_comments.h"
#include "app/screens/doubts/doubt_parts.h"
#include "toolkit/provider/provider_scope.h"

#include <QFrame>
#include <QVBoxLayout>

namespace {

QWidget* doubtsCardDivider()
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setFixedHeight(1);
    QPalette grey = line->palette();
    grey.setColor(QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0));
    line->setPalette(grey);
    return line;
}

} // namespace

DoubtsCard::DoubtsCard(DoubtData doubt, QString signedInUserId, QWidget* parent)
    : TappableCard([this] { openComments(); }, parent), m_doubt(std::move(doubt))
{
    setObjectName(QStringLiteral("DoubtsCard"));
    setCursor(Qt::PointingHandCursor);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(15, 10, 15, 0);
    column->setSpacing(8);
    const bool own = m_doubt.userId == signedInUserId;
    column->addWidget(doubt_parts::authorRow(m_doubt.userName, m_doubt.datetime,
                                             own ? std::function<void()>([this] { deleteDoubt(); }) : nullptr));
    if (!UIHelper::isStringNOE(m_doubt.teacherName))
        column->addWidget(doubt_parts::teacherChip(m_doubt.teacherName));
    column->addWidget(doubt_parts::doubtText(m_doubt.doubt));
    if (!m_doubt.image.isEmpty())
        column->addWidget(doubt_parts::picture(m_doubt.image));
    column->addSpacing(2);
    column->addWidget(doubtsCardDivider());
}

void DoubtsCard::openComments()
{
    moveTo(this, new AddComments(m_doubt));
}

void DoubtsCard::deleteDoubt()
{
    tk::read<DoubtBloc>(this).add(DeleteDoubt{.doubtId = m_doubt.id});
}
