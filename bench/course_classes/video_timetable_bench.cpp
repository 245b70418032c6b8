// What the timetable costs over bare rows: 1,000 live classes answered by a
// loopback server, from opening the page to its first painted frame with
// the cards on it, against the same titles as plain QLabel rows in a
// LazyList painted once, in the same window and in turn. Each side keeps its
// best round. The request and the reading of the records are timed alone as
// well, as the bare rows have neither. The last lines are the ratio of the
// page to the rows and its target.

#include "app/blocs/timetable_video/timetable_video_bloc.h"
#include "app/config/screen_factories.h"
#include "app/screens/course_classes/video_timetable.h"
#include "app/storage/shared_store.h"
#include "app/ui/class_cards/class_card_screens.h"
#include "app/ui/class_cards/live_class_card.h"
#include "app/ui/lazy_list.h"
#include "bench/best_of.h"
#include "bench/label_rows.h"
#include "bench/lindmar_bench_flavor.h"
#include "bench/ratio_report.h"
#include "tests/support/run_task.h"
#include "toolkit/engine/application_setup.h"
#include "toolkit/json/json.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/provider/provider_scope.h"
#include "tools/loopback-http/fake_http_server.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <cstdio>
#include <string>

namespace {

constexpr int kClasses = 1000;
constexpr int kRuns = 7;
const QSize kWindow(480, 900);

QString timetableTitle(int index)
{
    return QStringLiteral("Live class %1").arg(index);
}

tk::Json timetableClass(int index)
{
    return {{"id", std::to_string(50000 + index)},
            {"Title", timetableTitle(index).toStdString()},
            {"course_id", "12"},
            {"live_status", index % 4 == 0 ? "1" : "2"},
            {"is_purchased", "1"},
            {"date_and_time", "20 Dec 2026 06:00 PM"},
            {"thumbnail", ""},
            {"livestream_links", tk::Json::array()},
            {"low_latency_enabled", false},
            {"download_links", tk::Json::array()},
            {"links", tk::Json::array()},
            {"encrypted_links", tk::Json::array()}};
}

// From opening the timetable to its first painted frame with cards, in
// nanoseconds.
qint64 timetableFrame(QWidget& window, const NetworkHelper& api)
{
    QElapsedTimer timer;
    timer.start();
    auto* scope = new tk::ProviderScope;
    scope->provide<TimetableVideoBloc>([api] { return std::make_unique<TimetableVideoBloc>(api); });
    auto* navigator = new tk::Navigator(scope);
    scope->setChild(navigator);
    window.layout()->addWidget(scope);
    (void)navigator->push(tk::pageRoute(new VideoTimetable(QStringLiteral("Timetable"))));
    while (!window.findChild<LiveClassCard*>())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    paintFrame(window);
    const qint64 elapsed = timer.nsecsElapsed();
    delete scope;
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
    addClassCardScreens(ScreenFactories::shared());
    tk::Json classes = tk::Json::array();
    QStringList titles;
    for (int i = 0; i < kClasses; ++i) {
        classes.push_back(timetableClass(i));
        titles.append(timetableTitle(i));
    }
    ts::FakeHttpServer server;
    server.on("GET", "/api/get/purchasedlivecourseclassbytypev2",
              ts::FakeReply::json({{"status", 200}, {"msg", "ok"}, {"message", "ok"}, {"data", classes}}));
    config.baseUrl = server.url(QStringLiteral("api/")).toString();
    config.baseUrlAlias = config.baseUrl;

    QWidget window;
    showBenchWindow(window, kWindow);
    const NetworkHelper api;
    const auto [timetable, labels] = bestOfInTurn(
        kRuns, [&] { return timetableFrame(window, api); }, [&] { return labelRowsFrame(window, titles); });
    // The request and the reading of the 1,000 records alone, for the share
    // of the page's time that is not drawing.
    const qint64 load = bestOf(kRuns, [&] {
        tk::Json query = tk::Json::object();
        query["userid"] = "1";
        query["type"] = "1";
        (void)ts::runTask(api.getVideoTimetable(query));
    });
    std::printf("classes: %d\n", kClasses);
    std::printf("request and records alone: %.2f ms\n", double(load) / 1e6);
    std::printf("timetable: %.2f ms\n", double(timetable) / 1e6);
    std::printf("label rows: %.2f ms\n", double(labels) / 1e6);
    printRatio(Ratio::of(timetable, labels), 3);
    SharedStore::closeForTesting();
    return 0;
}
