#include "app/screens/workshop/workshop_session_card.h"

#include "app/helpers/ui_helper_messages.h"
#include "app/models/courses/work_shop_session.h"
#include "app/screens/courses/course_style.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/workshop/workshop_style.h"
#include "app/screens/workshop/workshop_widgets.h"
#include "app/ui/elided_text.h"
#include "app/ui/primary_button.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

bool WorkshopSessionCard::isJoinable(const WorkShopSession& session)
{
    return session.allowJoin.is_number_integer() && session.allowJoin.get<qint64>() == 1;
}

WorkshopSessionCard::WorkshopSessionCard(const WorkShopSession& session,
                                         std::function<void(const WorkShopSession&)> onJoin, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WorkshopSessionCard"));
    auto* frame = new QWidget;
    frame->setObjectName(QStringLiteral("workshopSessionCard"));
    course_widgets::paintAsCard(frame, course_style::kCardRadius);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(course_style::kGap, course_style::kGap, course_style::kGap, course_style::kGap);
    column->setSpacing(course_style::kSmallGap);
    auto* head = new QHBoxLayout;
    head->setSpacing(course_style::kGap);
    head->addWidget(new ElidedText(session.title.value_or(QString()),
                                   {.fontSize = workshop_style::kTitleSize, .fontWeight = 700}, 1),
                    1);
    head->addWidget(workshop_widgets::tag(session.status.value_or(QString()), workshop_style::kSessionTagBackground,
                                          course_style::kDarkGrey));
    column->addLayout(head);
    column->addWidget(workshop_widgets::dateRow(session.startDatetime));
    column->addWidget(workshop_widgets::timeRow(session.startDatetime, session.endDatetime));
    const bool joinable = isJoinable(session);
    column->addWidget(new PrimaryButton(
        {.onPressed =
             [this, session, joinable, onJoin = std::move(onJoin)] {
                 if (joinable)
                     onJoin(session);
                 else
                     UIHelper::showMessage(this, QStringLiteral("You will be able to join once the session starts"));
             },
         .title = QStringLiteral("Join Session"),
         .isDisabled = !joinable}));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, course_style::kGap);
    outer->addWidget(frame);
}
