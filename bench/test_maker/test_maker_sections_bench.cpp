// What the section chooser costs over bare rows: 500 sections served by a
// loopback server 20 at a time, the list scrolled to its end page after page
// until the last one has come, against 500 titles as plain QLabel rows in a
// LazyList scrolled to their end in the same window. Each side takes the
// median of several runs. The last lines are the ratio of the two and its
// target.

#include "app/blocs/test_maker_sections/test_maker_sections_bloc.h"
#include "app/screens/test_maker/test_maker_sections_body.h"
#include "app/screens/test_maker/test_maker_sections_screen.h"
#include "app/storage/shared_store.h"
#include "app/ui/lazy_list.h"
#include "bench/best_of.h"
#include "bench/label_rows.h"
#include "bench/lindmar_bench_flavor.h"
#include "bench/ratio_report.h"
#include "tests/support/fake_clock.h"
#include "toolkit/engine/application_setup.h"
#include "toolkit/json/json.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/provider/provider_scope.h"
#include "tools/loopback-http/fake_http_server.h"

#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr int kSections = 500;
constexpr int kPage = 20;
constexpr int kRuns = 5;
const QSize kWindow(480, 900);

QString sectionTitle(int index)
{
    return QStringLiteral("Section %1 — Practice Set").arg(index);
}

// The section chooser opened and scrolled page by page to the last section.
void pagedSections(QWidget& window)
{
    auto* scope = new tk::ProviderScope;
    scope->provide<TestMakerSectionsBloc>([] { return std::make_unique<TestMakerSectionsBloc>(NetworkHelper()); });
    auto* navigator = new tk::Navigator(scope);
    scope->setChild(navigator);
    window.layout()->addWidget(scope);
    auto* screen = new TestMakerSectionsScreen(QStringLiteral("9,7"));
    (void)navigator->push(tk::pageRoute(screen));
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        LazyList* list = screen->body() ? screen->body()->list() : nullptr;
        if (!list)
            continue;
        const auto* loaded = std::get_if<TestMakerSectionsLoaded>(&tk::read<TestMakerSectionsBloc>(screen).state());
        if (loaded && !loaded->hasMore && list->builtCount() == kSections)
            break;
        scrollListToEnd(*list);
    }
    window.repaint();
    delete scope;
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char* argv[])
{
    tk::prepareApplication();
    QApplication application(argc, argv);
    QTemporaryDir folder;
    FlavorConfig& config = useLindmarBenchFlavor(folder);
    ts::FakeClock clock;
    ts::FakeHttpServer server;
    server.on("GET", "/api/Test_maker/test_section", [](const ts::RecordedRequest& request) {
        const int start = request.queryValue(u"start").value_or(QStringLiteral("0")).toInt();
        tk::Json sections = tk::Json::array();
        for (int i = start; i < std::min(start + kPage, kSections); ++i)
            sections.push_back({{"section_id", "s" + std::to_string(i)},
                                {"section_image_link", ""},
                                {"section_title", sectionTitle(i)},
                                {"max_questions", "40"}});
        return ts::FakeReply::json({{"status", 200}, {"msg", ""}, {"data", sections}, {"message", "ok"}});
    });
    config.baseUrl = server.url(QStringLiteral("api/")).toString();
    config.baseUrlAlias = config.baseUrl;

    QWidget window;
    showBenchWindow(window, kWindow);

    const qint64 sectionsTime = medianOf(1, kRuns, [&] { pagedSections(window); });
    const qint64 labelTime = medianOf(1, kRuns, [&] { scrolledLabelRows(window, kSections, sectionTitle); });
    std::printf("sections: %d in pages of %d\n", kSections, kPage);
    std::printf("section chooser: %.2f ms\n", double(sectionsTime) / 1e6);
    std::printf("label rows: %.2f ms\n", double(labelTime) / 1e6);
    printRatio(Ratio::of(sectionsTime, labelTime), 3);
    SharedStore::closeForTesting();
    return 0;
}
