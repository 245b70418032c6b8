#include "app/screens/test_pass/test_pass_screens.h"

#include "app/config/screen_factories.h"
#include "app/screens/test_pass/test_pass_attempts.h"
#include "app/screens/test_pass/test_pass_screen.h"

#include <QVariant>

void addTestPassScreens(ScreenFactories& factories)
{
    // (a switch no opener sets, whether the app bar shows, title); every
    // opener wants the app bar, and one that leaves the switch unset gets it.
    factories.add(ScreenId::TestPassScreen, [](const ScreenRequest& request) {
        const QVariant showAppBar = request.arguments.value(1);
        return new TestPassScreen(showAppBar.isValid() ? showAppBar.toBool() : true,
                                  request.arguments.value(2).toString());
    });
    factories.add(ScreenId::TestPassAttempts, [](const ScreenRequest&) { return new TestPassAttempts; });
}
