#include "app/screens/home/home.h"

#include "app/config/default_config.h"
#include "app/screens/home/default_home_screen.h"
#include "toolkit/async/detach.h"

Home::Home(QWidget* parent) : tk::Screen(parent)
{
    setObjectName(QStringLiteral("Home"));
    tk::detach(DefaultConfig::checkForGuestUser());
    tk::detach(DefaultConfig::checkForTestUser());
}

QWidget* Home::build()
{
    return new DefaultHomeScreen;
}
