// What the tests screen costs over bare rows: MainTestTitle for a series
// whose reply holds 1,000 timed tests (the demo platform's first series, its
// tests repeated under new ids), from the moment the shared TestTitleBloc
// reports TestTitleLoaded to the first painted frame, against the same
// 1,000 titles as plain QLabel rows in a LazyList in the same window. The
// reply comes from a loopback server, so reading it is not timed. Each side
// takes the best of several runs. The last lines are the ratio of the two and
// its target.

#include "app/blocs/test_titles/test_title_bloc.h"
#include "app/models/tests/test_series_data.h"
#include "app/screens/test_series/main_test_title.h"
#include "app/storage/shared_store.h"
#include "app/ui/test_title_card.h"
#include "bench/label_rows.h"
#include "bench/lindmar_bench_flavor.h"
#include "bench/ratio_report.h"
#include "bench/repeated_test_list.h"
#include "toolkit/engine/application_setup.h"
#include "toolkit/json/json.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/provider/provider_scope.h"
#include "tools/loopback-http/fake_http_server.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>

namespace {

constexpr int kTests = 1000;
constexpr int kRuns = 7;
const QSize kWindow(480, 900);

// Timed tests only, so the screen shows them without a tab bar.
tk::Json testListReply()
{
    tk::Json reply = repeatedTestListReply(kTests);
    reply["test_pdf"] = tk::Json::array();
    reply["test_subjective"] = tk::Json::array();
    return reply;
}

// Opens MainTestTitle in `navigator` and waits for its list; the time from
// the loaded state to the painted frame.
qint64 screenFrame(QWidget& window, tk::Navigator& navigator, TestTitleBloc& bloc, const TestSeriesData& series)
{
    QElapsedTimer timer;
    bool loaded = false;
    const tk::Subscription watch = bloc.subscribe([&](const TestTitleState& state) {
        if (std::holds_alternative<TestTitleLoaded>(state) && !loaded) {
            loaded = true;
            timer.start();
        }
    });
    (void)navigator.push(
        tk::pageRoute(new MainTestTitle({}, QStringLiteral("Mock tests"), series, QStringLiteral("-1"), false)));
    while (!loaded)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    paintFrame(window);
    const qint64 elapsed = timer.nsecsElapsed();
    const QList<QWidget*> shown = window.findChildren<QWidget*>();
    if (std::none_of(shown.begin(), shown.end(), [](QWidget* widget) { return dynamic_cast<TestTitleCard*>(widget); }))
        qFatal("the screen made no cards");
    navigator.pop();
    QCoreApplication::processEvents();
    return elapsed;
}

} // namespace

int main(int argc, char* argv[])
{
    tk::prepareApplication();
    QApplication application(argc, argv);
    QTemporaryDir folder;
    FlavorConfig& config = useLindmarBenchFlavor(folder);
    ts::FakeHttpServer server;
    const tk::Json reply = testListReply();
    server.on("GET", "/api/get/test_titleV2", ts::FakeReply::json(reply));
    config.baseUrl = server.url(QStringLiteral("api/")).toString();
    config.baseUrlAlias = config.baseUrl;

    QWidget screenWindow;
    screenWindow.resize(kWindow);
    auto* scope = new tk::ProviderScope;
    scope->provide<TestTitleBloc>([] { return std::make_unique<TestTitleBloc>(NetworkHelper()); });
    auto* navigator = new tk::Navigator(scope);
    scope->setChild(navigator);
    TestTitleBloc& bloc = tk::read<TestTitleBloc>(navigator);
    (new QVBoxLayout(&screenWindow))->addWidget(scope);
    (void)navigator->push(tk::pageRoute(new QWidget));
    screenWindow.show();

    QWidget labelWindow;
    labelWindow.resize(kWindow);
    (void)new QVBoxLayout(&labelWindow);
    labelWindow.show();
    QStringList titles;
    for (const tk::Json& test : reply.at("test_titles"))
        titles.append(QString::fromStdString(test.at("title").get<std::string>()));

    const TestSeriesData series = TestSeriesData::fromJson({{"id", "301"}, {"is_paid", "1"}, {"offer_price", "0"}});
    qint64 screenTime = std::numeric_limits<qint64>::max();
    qint64 labelTime = std::numeric_limits<qint64>::max();
    for (int run = 0; run < kRuns; ++run) {
        screenTime = std::min(screenTime, screenFrame(screenWindow, *navigator, bloc, series));
        labelTime = std::min(labelTime, labelRowsFrame(labelWindow, titles));
    }

    std::printf("tests: %d\n", kTests);
    std::printf("MainTestTitle: %.2f ms\n", double(screenTime) / 1e6);
    std::printf("label rows: %.2f ms\n", double(labelTime) / 1e6);
    printRatio(Ratio::of(screenTime, labelTime), 3);
    SharedStore::closeForTesting();
    return 0;
}
