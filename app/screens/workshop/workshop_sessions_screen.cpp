#include "app/screens/workshop/workshop_sessions_screen.h"

#include "app/blocs/workshop/work_shop_session_bloc.h"
#include "app/helpers/ui_helper_links.h"
#include "app/screens/courses/course_style.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/workshop/workshop_session_card.h"
#include "app/ui/custom_list_builder.h"
#include "app/ui/no_data.h"
#include "app/ui/offline_text.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_builder.h"

#include <QVBoxLayout>

WorkshopSessionsScreen::WorkshopSessionsScreen(int bottomPadding, QWidget* parent)
    : tk::Screen(parent), m_bottomPadding(bottomPadding)
{
    setObjectName(QStringLiteral("WorkshopSessionsScreen"));
}

QWidget* WorkshopSessionsScreen::build()
{
    return new tk::BlocBuilder<WorkShopSessionState>(
        tk::read<WorkShopSessionBloc>(this), [this](const WorkShopSessionState& state, QWidget*) -> QWidget* {
            if (const auto* loaded = std::get_if<WorkShopSessionLoadedState>(&state)) {
                const QList<WorkShopSession> sessions = *loaded->sessions;
                auto* list = new CustomListBuilder(sessions, [this, sessions](int index) {
                    return new WorkshopSessionCard(sessions.at(index), [this](const WorkShopSession& session) {
                        UIHelper::openLinks(this, session.meetingLink.value_or(QString()));
                    });
                });
                auto* page = new QWidget;
                page->setObjectName(QStringLiteral("workshopSessions"));
                page->setStyleSheet(QStringLiteral("#workshopSessions { background: #F5F5F5; }"));
                page->setAttribute(Qt::WA_StyledBackground);
                auto* layout = new QVBoxLayout(page);
                layout->setContentsMargins(course_style::kGap, course_style::kGap, course_style::kGap, m_bottomPadding);
                layout->addWidget(list);
                return page;
            }
            if (std::holds_alternative<WorkShopSessionNoDataState>(state))
                return new NoData(QStringLiteral("No Data"), NoDataScreenType::defaultType);
            if (const auto* error = std::get_if<WorkShopSessionErrorState>(&state))
                return course_widgets::centredText(error->message);
            return new Offline;
        });
}
