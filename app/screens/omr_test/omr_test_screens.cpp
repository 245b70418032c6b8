/*
 * Registers a factory that builds the result screen from the first request argument; a missing
 * argument gives a default-built record.
 */
#include "app/screens/omr_test/omr_test_screens.h"

#include "app/config/screen_factories.h"
#include "app/screens/omr_test/omr_result_screen.h"

#include <QVariant>

void addOmrTestScreens(ScreenFactories& factories)
{
    factories.add(ScreenId::OmrResultScreen, [](const ScreenRequest& request) {
        return new OmrResultScreen(request.arguments.value(0).value<TestOmrModel>());
    });
}
