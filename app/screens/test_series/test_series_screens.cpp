/*
 * Registers a maker for each test series screen, so that callers can open one by id with a list of
 * QVariant arguments. The arguments are read by position through value(), which gives an invalid
 * QVariant past the end: a short list yields empty strings and false instead of failing. The
 * widgets are made without a parent, so whoever calls the factory has to place them.
 */
#include "app/screens/test_series/test_series_screens.h"

#include "app/config/screen_factories.h"
#include "app/models/tests/test_series_data.h"
#include "app/screens/test_series/course_test_series.h"
#include "app/screens/test_series/main_test_title.h"
#include "app/screens/test_series/test_series_by_id.h"
#include "app/screens/test_series/test_series_card.h"
#include "app/screens/test_series/test_series_lists.h"

#include <QVariant>

void addTestSeriesScreens(ScreenFactories& factories)
{
    // (logo, title, series, subject id, from test pass)
    factories.add(ScreenId::MainTestTitle, [](const ScreenRequest& request) {
        // A third argument that does not hold a TestSeriesData becomes a default-constructed one.
        return new MainTestTitle(request.arguments.value(0).toString(), request.arguments.value(1).toString(),
                                 request.arguments.value(2).value<TestSeriesData>(),
                                 request.arguments.value(3).toString(), request.arguments.value(4).toBool());
    });
    // (title, logo, id, test-pass look)
    factories.add(ScreenId::TestSeriesCard, [](const ScreenRequest& request) {
        // The title comes before the logo here, the reverse of MainTestTitle. Both are strings, so
        // a swap would compile and show only on screen.
        return new TestSeriesCard(request.arguments.value(0).toString(), request.arguments.value(1).toString(),
                                  request.arguments.value(2).toString(), request.arguments.value(3).toBool());
    });
    // The lists read none of the arguments the tables hand them but the title.
    factories.add(ScreenId::AllTestSeries, [](const ScreenRequest&) { return new AllTestSeries; });
    factories.add(ScreenId::TestSeriesWithTab, [](const ScreenRequest&) { return new TestSeriesWithTab; });
    factories.add(ScreenId::LiveTestSeries, [](const ScreenRequest& request) {
        // Without a title the empty list reads just "No ".
        return new LiveTestSeries(request.arguments.value(0).toString());
    });
    factories.add(ScreenId::PreviousYear,
                  [](const ScreenRequest& request) { return new PreviousYear(request.arguments.value(0).toString()); });
    // (series id)
    factories.add(ScreenId::TestSeriesById, [](const ScreenRequest& request) {
        return new TestSeriesById(request.arguments.value(0).toString());
    });
    // (course id, with an app bar, folder course)
    factories.add(ScreenId::CourseTestSeries, [](const ScreenRequest& request) {
        // Both flags are false when left out.
        return new CourseTestSeries(request.arguments.value(0).toString(), request.arguments.value(1).toBool(),
                                    request.arguments.value(2).toBool());
    });
}
