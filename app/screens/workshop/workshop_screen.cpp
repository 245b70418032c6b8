#include "app/screens/workshop/workshop_screen.h"

#include "app/blocs/workshop/workshop_bloc.h"
#include "app/helpers/page_route.h"
#include "app/screens/courses/course_style.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/workshop/workshop_card.h"
#include "app/screens/workshop/workshop_details_screen.h"
#include "app/ui/custom_list_builder.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "app/ui/offline_text.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_builder.h"

WorkshopScreen::WorkshopScreen(QString title, QWidget* parent) : tk::Screen(parent), m_title(std::move(title))
{
    setObjectName(QStringLiteral("WorkshopScreen"));
}

QWidget* WorkshopScreen::build()
{
    WorkshopBloc& bloc = tk::read<WorkshopBloc>(this);
    bloc.add(FetchWorkShopEvent{});
    auto* body = new tk::BlocBuilder<WorkshopState>(bloc, [this](const WorkshopState& state, QWidget*) -> QWidget* {
        if (std::holds_alternative<WorkshopLoadingState>(state))
            return new Loading;
        if (const auto* loaded = std::get_if<WorkshopsLoadedState>(&state)) {
            const QList<WorkShop> workshops = *loaded->workshops;
            return new CustomListBuilder(workshops, [this, workshops](int index) {
                return new WorkshopCard(workshops.at(index), [this](const WorkShop& workshop) {
                    moveTo(this, new WorkshopDetailsScreen(workshop));
                });
            });
        }
        if (std::holds_alternative<WorkshopNoDataState>(state))
            return new NoData(QStringLiteral("No ") + m_title, NoDataScreenType::defaultType);
        if (const auto* error = std::get_if<WorkShopErrorState>(&state))
            return course_widgets::centredText(error->message);
        return new Offline;
    });
    return new CustomScaffold({.body = body, .backgroundColor = course_style::kLightGrey, .title = m_title});
}
