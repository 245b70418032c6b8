// What the sub-folder list costs over bare rows: a folder of 2,000 items
// served by a loopback server 20 at a time, the list scrolled to its end
// page after page until the last one has come (the paging pause moved on by
// a fake clock), against 2,000 titles as plain QLabel rows in a LazyList
// scrolled to their end in the same window, each label row as tall as a
// video's card row, so both sides scroll as far. Each side takes the median
// of several runs. The last lines are the ratio of the two and its target.

#include "app/blocs/folder_content/sub_folder_content_bloc.h"
#include "app/config/screen_factories.h"
#include "app/models/courses/all_course_data.h"
#include "app/screens/folder_courses/folder_content_list_view.h"
#include "app/screens/folder_courses/folder_content_screens.h"
#include "app/screens/folder_courses/sub_folder_content_screen.h"
#include "app/storage/shared_store.h"
#include "app/ui/lazy_list.h"
#include "bench/best_of.h"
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
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <cstdio>
#include <string>

namespace {

constexpr int kItems = 2000;
constexpr int kPage = 20;
constexpr int kRuns = 5;
const QSize kWindow(480, 900);
// A video item's card in its row, in this window.
constexpr int kCardRowHeight = 104;

tk::Json folderItem(int index)
{
    const std::string id = std::to_string(100000 + index);
    return {{"id", id},
            {"parent_id", "50"},
            {"course_id", "12"},
            {"Title", "Lecture " + id},
            {"material_type", index % 3 == 0 ? "PDF" : "VIDEO"},
            {"free_flag", "1"},
            {"duration", "42 min"},
            {"test_title_id", "-1"},
            {"quiz_title_id", "-1"},
            {"livestream_links", tk::Json::array()},
            {"links", tk::Json::array()},
            {"encrypted_links", tk::Json::array()},
            {"low_latency_enabled", false}};
}

void scrollToEnd(QScrollBar* bar)
{
    bar->setValue(bar->maximum());
    QCoreApplication::processEvents();
}

// The sub-folder list opened and scrolled page by page to the folder's end.
void pagedFolder(QWidget& window, ts::FakeClock& clock)
{
    auto* scope = new tk::ProviderScope;
    scope->provide<SubFolderContentBloc>([] { return std::make_unique<SubFolderContentBloc>(NetworkHelper()); });
    auto* navigator = new tk::Navigator(scope);
    scope->setChild(navigator);
    window.layout()->addWidget(scope);
    (void)navigator->push(tk::pageRoute(new SubFolderContentScreen(
        {.showAppBar = false, .courseId = QStringLiteral("12"), .folderId = QStringLiteral("50")})));
    FolderContentListView* view = nullptr;
    while (!view || !view->list() || view->list()->itemCount() < kItems || view->isFetching()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        view = window.findChild<FolderContentListView*>();
        if (view && view->list())
            scrollToEnd(view->list()->verticalScrollBar());
        clock.advance(FolderContentListView::kFetchingClearDelay);
    }
    scrollToEnd(view->list()->verticalScrollBar());
    window.repaint();
    delete scope;
    QCoreApplication::processEvents();
}

// The same number of titles as label rows of a card's height, scrolled to
// their end.
void labelRows(QWidget& window)
{
    auto* list = new LazyList(
        kItems,
        [](int index) {
            auto* label = new QLabel(QStringLiteral("Lecture %1").arg(100000 + index));
            label->setFixedHeight(kCardRowHeight);
            return label;
        },
        Axis::Vertical, false);
    window.layout()->addWidget(list);
    QCoreApplication::processEvents();
    while (list->builtCount() < kItems)
        scrollToEnd(list->verticalScrollBar());
    window.repaint();
    delete list;
}

} // namespace

int main(int argc, char* argv[])
{
    tk::prepareApplication();
    QApplication application(argc, argv);
    QTemporaryDir folder;
    FlavorConfig& config = useLindmarBenchFlavor(folder);
    addFolderContentScreens(ScreenFactories::shared());
    ts::FakeClock clock;
    ts::FakeHttpServer server;
    server.on("GET", "/api/get/folder_contentsv3", [](const ts::RecordedRequest& request) {
        const int start = request.queryValue(u"start").value_or(QStringLiteral("0")).toInt();
        tk::Json items = tk::Json::array();
        for (int i = start; i < std::min(start + kPage, kItems); ++i)
            items.push_back(folderItem(i));
        return ts::FakeReply::json({{"status", 200}, {"message", "ok"}, {"total", items.size()}, {"data", items}});
    });
    server.on("GET", "/api/get/getVideoCompletion",
              ts::FakeReply::json({{"status", 200}, {"data", tk::Json::object()}}));
    config.baseUrl = server.url(QStringLiteral("api/")).toString();
    config.baseUrlAlias = config.baseUrl;

    QWidget window;
    window.resize(kWindow);
    (void)new QVBoxLayout(&window);
    window.show();

    const qint64 folderTime = medianOf(0, kRuns, [&] { pagedFolder(window, clock); });
    const qint64 labelTime = medianOf(0, kRuns, [&] { labelRows(window); });
    std::printf("items: %d in pages of %d\n", kItems, kPage);
    std::printf("sub-folder list: %.2f ms\n", double(folderTime) / 1e6);
    std::printf("label rows: %.2f ms\n", double(labelTime) / 1e6);
    printRatio(Ratio::of(folderTime, labelTime), 3);
    SharedStore::closeForTesting();
    return 0;
}
