// What the all-tests list costs over bare rows: AllTestSeries opened on a
// store holding 2,000 series under ALL_TEST_SERIES (the server never
// answers, so the stored list is what shows), from the push to the first
// painted frame with its cards, against reading the same key and showing the
// 2,000 titles as plain QLabel rows in a LazyList in the same window. Each
// side takes the best of several runs. The last lines are the ratio of the two
// and its target.

#include "app/blocs/test_series/test_series_bloc.h"
#include "app/config/screen_factories.h"
#include "app/screens/test_series/series_fields.h"
#include "app/screens/test_series/test_series_card.h"
#include "app/screens/test_series/test_series_lists.h"
#include "app/screens/test_series/test_series_screens.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "app/storage/shared_store.h"
#include "bench/best_of.h"
#include "bench/label_rows.h"
#include "bench/lindmar_bench_flavor.h"
#include "bench/ratio_report.h"
#include "toolkit/engine/application_setup.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/provider/provider_scope.h"
#include "tools/loopback-http/fake_http_server.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <string>

namespace {

constexpr int kSeries = 2000;
constexpr int kRuns = 7;
const QSize kWindow(480, 900);

QList<TestSeriesData> storedSeries()
{
    QList<TestSeriesData> series;
    for (int i = 0; i < kSeries; ++i) {
        const std::string id = std::to_string(5000 + i);
        series.append(TestSeriesData::fromJson({{"id", id},
                                                {"title", "Mock Test Series " + id},
                                                {"testseries_slug", "mock-series-" + id},
                                                {"logo", ""},
                                                {"price", i % 10 == 0 ? "0" : "999"},
                                                {"offer_price", "499"},
                                                {"totaltesttitle", i % 7 == 0 ? "0" : "20"},
                                                {"totaltestpdf", "0"},
                                                {"is_paid", i % 2 == 0 ? "1" : "0"}}));
    }
    return series;
}

bool showsCards(const QWidget& window)
{
    return window.findChild<TestSeriesCard*>() != nullptr;
}

// Opens the list on a new controller, so the stored list is read each run,
// and waits for its first cards; the time from the push to the painted
// frame.
qint64 screenFrame(QWidget& window)
{
    auto* scope = new tk::ProviderScope;
    scope->provide<TestSeriesBloc>([] { return std::make_unique<TestSeriesBloc>(NetworkHelper()); });
    auto* navigator = new tk::Navigator(scope);
    scope->setChild(navigator);
    window.layout()->addWidget(scope);
    (void)navigator->push(tk::pageRoute(new QWidget));
    paintFrame(window);

    QElapsedTimer timer;
    timer.start();
    (void)navigator->push(tk::pageRoute(new AllTestSeries));
    while (!showsCards(window))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    paintFrame(window);
    const qint64 elapsed = timer.nsecsElapsed();
    delete scope;
    QCoreApplication::processEvents();
    return elapsed;
}

// The same key read and its titles as label rows in the same window.
qint64 labelFrame(QWidget& window)
{
    QElapsedTimer timer;
    timer.start();
    QStringList titles;
    for (const TestSeriesData& series : LocalRepo().getAllTestSeries())
        titles.append(series.title.get<QString>());
    return timer.nsecsElapsed() + labelRowsFrame(window, titles);
}

} // namespace

int main(int argc, char* argv[])
{
    tk::prepareApplication();
    QApplication application(argc, argv);
    QTemporaryDir folder;
    FlavorConfig& config = useLindmarBenchFlavor(folder);
    addTestSeriesScreens(ScreenFactories::shared());
    ts::FakeHttpServer server;
    server.on("GET", "/api/get/test_series", ts::FakeReply::noAnswer());
    config.baseUrl = server.url(QStringLiteral("api/")).toString();
    config.baseUrlAlias = config.baseUrl;

    const QList<TestSeriesData> series = storedSeries();
    (void)LocalRepo().setAllTestSeries(series);
    // The device already follows the shown series, so no run subscribes.
    const QList<TestSeriesData> shown =
        series_fields::forSale(series_fields::readable(series, {.price = true, .testCount = true, .pdfCount = true}));
    (void)LocalRepo::writeTextList(local_repo_keys::kAllTestsSlugsList, series_fields::topics(shown, true));

    QWidget screenWindow;
    showBenchWindow(screenWindow, kWindow);

    QWidget labelWindow;
    showBenchWindow(labelWindow, kWindow);

    const auto [screenTime, labelTime] = bestOfInTurn(
        kRuns, [&] { return screenFrame(screenWindow); }, [&] { return labelFrame(labelWindow); });

    std::printf("stored series: %d\n", kSeries);
    std::printf("AllTestSeries: %.2f ms\n", double(screenTime) / 1e6);
    std::printf("label rows: %.2f ms\n", double(labelTime) / 1e6);
    printRatio(Ratio::of(screenTime, labelTime), 3);
    SharedStore::closeForTesting();
    return 0;
}
