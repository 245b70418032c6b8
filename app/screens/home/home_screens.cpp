#include "app/screens/home/home_screens.h"

#include "app/config/screen_factories.h"
#include "app/screens/dashboard/dashboard.h"
#include "app/screens/home/home.h"

void addHomeScreens(ScreenFactories& factories)
{
    factories.add(ScreenId::Home, [](const ScreenRequest&) { return new Home; });
    factories.add(ScreenId::Dashboard, [](const ScreenRequest&) { return new Dashboard; });
}
