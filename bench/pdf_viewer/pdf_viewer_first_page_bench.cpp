// A 500-page PDF from MyPDFViewer's creation to its first page painted, with
// the viewer's local copy already kept (the copy's 250 ms wait runs on a
// clock the benchmark fires at once), against a bare QPdfView of the same
// window size and zoom painting the same page of the same file, in turn, in
// the same run. A page counts as painted once the view's paint shows its
// text. A ratio of two such short spans would hold the screen's fixed build
// against it, so the bound is absolute: the last lines are
// "ratio: <(viewer - bare) / 33 ms>" and "target: 1", the first page within
// two frames of the bare render. A jump to page 400 is timed for both too.

#include "app/config/flavor_config.h"
#include "app/helpers/pdf_copy_cache.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/pdf/pdf_library.h"
#include "app/screens/my_pdf_viewer/my_pdf_viewer.h"
#include "app/storage/local_repo.h"
#include "app/storage/shared_store.h"
#include "bench/hand_clock.h"
#include "bench/ratio_report.h"
#include "config/build_tree.h"
#include "toolkit/async/detach.h"
#include "toolkit/engine/application_setup.h"
#include "toolkit/json/json.h"
#include "tools/loopback-http/fake_http_server.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kPages = 500;
constexpr int kJumpPage = 400;
constexpr int kRounds = 7;
constexpr double kFrameMs = 1000.0 / 30.0;
const QSize kWindowSize(800, 1000);

void runUntil(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

QByteArray longPdf()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    QFont font = painter.font();
    font.setPointSize(28);
    painter.setFont(font);
    for (int page = 1; page <= kPages; ++page) {
        if (page > 1)
            writer.newPage();
        painter.drawText(QRect(0, 0, writer.width(), writer.height() / 3), Qt::AlignCenter,
                         QStringLiteral("Question bank — page %1 of %2").arg(page).arg(kPages));
    }
    painter.end();
    return bytes;
}

// Whether the view's visible part shows a page's dark text: a rendered page,
// not the white stand-in drawn while it renders.
bool showsRenderedText(QPdfView* view)
{
    const QImage shown = view->viewport()->grab().toImage();
    for (int y = 0; y < shown.height(); y += 2) {
        const auto* line = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        for (int x = 0; x < shown.width(); x += 2) {
            if (qGray(line[x]) < 80)
                return true;
        }
    }
    return false;
}

// Milliseconds until `view()` (once it exists) paints rendered text.
double untilTextPainted(const QElapsedTimer& clock, const std::function<QPdfView*()>& view)
{
    QPdfView* shown = nullptr;
    runUntil([&] { return (shown = view()) && shown->isVisible() && showsRenderedText(shown); });
    return double(clock.nsecsElapsed()) / 1e6;
}

struct Times {
    double firstPage = 0;
    double jump = 0;
};

double median(std::vector<double> times)
{
    std::ranges::sort(times);
    return times[times.size() / 2];
}

// One timed round: a window of the benchmark's size that `fill` fills with
// what shows the PDF, timed from before `fill` to its first page painted,
// then from a jump to page 400 to that page painted.
Times timedRound(const std::function<std::function<QPdfView*()>(QVBoxLayout* column)>& fill)
{
    QWidget window;
    window.resize(kWindowSize);
    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    QElapsedTimer clock;
    clock.start();
    const std::function<QPdfView*()> pages = fill(column);
    window.show();
    Times times;
    times.firstPage = untilTextPainted(clock, pages);
    clock.restart();
    pages()->pageNavigator()->jump(kJumpPage - 1, {}, 0);
    times.jump = untilTextPainted(clock, pages);
    return times;
}

Times viewerRound(const QString& link, bench::HandClock& hand)
{
    return timedRound([&](QVBoxLayout* column) -> std::function<QPdfView*()> {
        auto* viewer = new MyPDFViewer({.title = QStringLiteral("Question bank"), .link = link});
        column->addWidget(viewer);
        return [viewer, &hand] {
            // The copy's wait, fired at once.
            hand.second();
            return viewer->findChild<QPdfView*>();
        };
    });
}

Times bareRound(const QString& path)
{
    QPdfDocument document;
    return timedRound([&](QVBoxLayout* column) -> std::function<QPdfView*()> {
        (void)document.load(path);
        auto* view = new QPdfView;
        view->setPageMode(QPdfView::PageMode::MultiPage);
        view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
        view->setDocument(&document);
        column->addWidget(view);
        return [view] { return view; };
    });
}

} // namespace

int main(int argc, char* argv[])
{
    tk::prepareApplication();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    qputenv("XDG_CACHE_HOME", folder.filePath(QStringLiteral("cache")).toUtf8());
    SharedStore::useFileForTesting(folder.filePath(QStringLiteral("preferences.sqlite")));
    (void)FlavorConfig::create({});
    QFile userFile(build_tree::sourcePath(QStringLiteral("tools/local-platform/fixtures/accounts/demo_student.json")));
    if (!userFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "benchmark failed: no demo student fixture\n");
        return 1;
    }
    // The sign-in answer's user record carries the session's token too.
    tk::Json user = tk::parseJson(QString::fromUtf8(userFile.readAll()))["user"];
    user["token"] = "demo-token";
    (void)LocalRepo().setUserData(SignInData::fromJson(user));

    ts::FakeHttpServer server;
    ts::FakeReply pdf = ts::FakeReply::empty(200).withHeader("Content-Type", "application/pdf");
    pdf.body = longPdf();
    server.on("GET", "/media/notes-500.pdf", pdf);
    const QString link = server.url(QStringLiteral("media/notes-500.pdf")).toString();

    // The viewer's copy, kept before either side is timed; both read it.
    QString path;
    bool copied = false;
    tk::detach([](QString link, QString* path, bool* copied) -> QCoro::Task<> {
        *path = co_await PdfCopyCache::cachePdfCopy(std::move(link));
        *copied = true;
    }(link, &path, &copied));
    runUntil([&] { return copied; });
    // Loaded once for the whole run, as the app does at its first PDF.
    (void)pdfLibrary();

    bench::HandClock hand(tk::clock());
    tk::setClock(&hand);
    std::vector<double> viewerFirst, bareFirst, viewerJump, bareJump;
    for (int round = 0; round < kRounds; ++round) {
        const Times ours = viewerRound(link, hand);
        const Times bare = bareRound(path);
        viewerFirst.push_back(ours.firstPage);
        viewerJump.push_back(ours.jump);
        bareFirst.push_back(bare.firstPage);
        bareJump.push_back(bare.jump);
    }
    tk::setClock(nullptr);
    const double ours = median(viewerFirst);
    const double bare = median(bareFirst);
    std::printf("first page of %d: viewer %.1f ms, bare QPdfView %.1f ms (medians of %d)\n", kPages, ours, bare,
                kRounds);
    std::printf("jump to page %d: viewer %.1f ms, bare QPdfView %.1f ms\n", kJumpPage, median(viewerJump),
                median(bareJump));
    // Both sides must have measured something before their difference counts.
    (void)Ratio::of(ours, bare);
    printRatio(Ratio::of(std::max(ours - bare, 0.001), kFrameMs), 1);
    return 0;
}
