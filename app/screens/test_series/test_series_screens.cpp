#include "app/screens/test_series/test_series_screens.h"

#include "app/config/screen_factories.h"
#include "app/models/tests/test_series_data.h"
#include "app/screens/test_series/main_test_title.h"

#include <QVariant>

void addTestSeriesScreens(ScreenFactories& factories)
{
    // (logo, title, series, subject id, from test pass)
    factories.add(ScreenId::MainTestTitle, [](const ScreenRequest& request) {
        return new MainTestTitle(request.arguments.value(0).toString(), request.arguments.value(1).toString(),
                                 request.arguments.value(2).value<TestSeriesData>(),
                                 request.arguments.value(3).toString(), request.arguments.value(4).toBool());
    });
}
