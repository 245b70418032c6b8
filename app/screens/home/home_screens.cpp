#include "app/screens/home/home_screens.h"

#include "app/config/screen_factories.h"
#include "app/screens/dashboard/dashboard.h"
#include "app/screens/home/home.h"
#include "app/screens/student_report/student_report.h"
#include "app/ui/tiles/dashboard_tiles_builder.h"

void addHomeScreens(ScreenFactories& factories)
{
    factories.add(ScreenId::Home, [](const ScreenRequest&) { return new Home; });
    factories.add(ScreenId::Dashboard, [](const ScreenRequest&) { return new Dashboard; });
    factories.add(ScreenId::DashboardTilesBuilder, [](const ScreenRequest&) { return new DashboardTilesBuilder; });
    addStudentReport(factories);
}
