#include "app/screens/profile_screens.h"

#include "app/config/screen_factories.h"
#include "app/screens/setting.h"

void addProfileScreens(ScreenFactories& factories)
{
    factories.add(ScreenId::Setting, [](const ScreenRequest&) { return new Setting; });
}
