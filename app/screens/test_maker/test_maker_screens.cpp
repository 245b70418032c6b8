/*
 * Ties the page's screen id to a factory that makes a new page for each request.
 */
#include "app/screens/test_maker/test_maker_screens.h"

#include "app/config/screen_factories.h"
#include "app/screens/test_maker/test_maker_home_screen.h"

void addTestMakerScreens(ScreenFactories& factories)
{
    factories.add(ScreenId::TestMakerHomeScreen, [](const ScreenRequest&) { return new TestMakerHomeScreen; });
}
