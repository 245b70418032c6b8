#include "app/screens/dashboard/main_tiles_on_dashboard_widget.h"

#include "app/blocs/dashboard/dashboard_bloc.h"
#include "toolkit/widgets/bloc_builder.h"

#include <QVBoxLayout>

MainTilesOnDashboardWidget::MainTilesOnDashboardWidget(DashboardBloc& bloc, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MainTilesOnDashboardWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new tk::BlocBuilder<DashboardState>(
        bloc, [](const DashboardState&, QWidget*) { return new QWidget; },
        [](const DashboardState&, const DashboardState& current) {
            return std::holds_alternative<PrimaryTileDataUpdated>(current);
        }));
}
