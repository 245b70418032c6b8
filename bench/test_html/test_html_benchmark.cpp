// How long a maths question with four maths options takes to stand at its
// final height through the app's renderer (TestHtmlWidgetSelector: five
// pooled web views, each measuring its own page), next to one bare
// QWebEngineView loading the same five fragments as one page with the same
// bundled KaTeX. Both run in this process on the display of $DISPLAY
// (Xvfb); the first round of each, which starts the web engine's processes
// and makes the views, is printed apart, then kRounds alternate and the
// medians are compared. The growth animation is off, as the bare page has
// none. It also prints the memory (proportional set size of this process
// and its web engine processes) each shown fragment adds. The last line
// printed is "ratio: <renderer median / bare page median>" (target: 2).

#include "app/ui/html_height_cache.h"
#include "app/ui/test_html_loader.h"
#include "app/ui/test_html_widget_selector.h"
#include "app/web/web_library.h"
#include "toolkit/engine/application_setup.h"
#include "toolkit/time/animation.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace {

constexpr int kRounds = 7;
constexpr int kFragmentCount = 5;
constexpr int kWidth = 480;
const QString kKatexDir = QStringLiteral("/usr/share/javascript/katex/");

// The question and its options; `round` keeps the height cache from
// answering.
QStringList fragments(int round)
{
    const QString mark = QStringLiteral("<!-- round %1 -->").arg(round);
    return {
        mark + QStringLiteral("<p><b>Q.</b> The value of \\(\\displaystyle\\int_0^1 x^2\\,dx\\) "
                              "and of $$\\sum_{k=1}^{n} k = \\frac{n(n+1)}{2}$$ gives</p>"),
        mark + QStringLiteral("\\(\\frac{1}{3} + \\sqrt{2}\\)."),
        mark + QStringLiteral("\\(\\frac{1}{2} - e^{i\\pi}\\)."),
        mark + QStringLiteral("$$\\lim_{x \\to 0} \\frac{\\sin x}{x}$$"),
        mark + QStringLiteral("\\(\\binom{n}{2} \\cdot \\alpha^2\\)."),
    };
}

void waitUntil(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

// Milliseconds until the five fragments stand at their measured heights.
double rendererRound(int round)
{
    QElapsedTimer clock;
    clock.start();
    QWidget page;
    auto* column = new QVBoxLayout(&page);
    std::vector<TestHtmlLoader*> loaders;
    for (const QString& fragment : fragments(round)) {
        auto* selector = new TestHtmlWidgetSelector({.fragment = fragment});
        column->addWidget(selector);
        loaders.push_back(static_cast<TestHtmlLoader*>(selector->content()));
    }
    page.resize(kWidth, 900);
    page.show();
    const QStringList shown = fragments(round);
    // Measured, not the fallback height.
    waitUntil([&] {
        for (size_t index = 0; index < loaders.size(); ++index) {
            const TestHtmlLoader* loader = loaders[index];
            const std::optional<double> height =
                HtmlHeightCache::instance().getHeight(processHtml(shown.at(int(index))), loader->width());
            if (!height || loader->height() != int(std::ceil(*height))) {
                if (clock.elapsed() > 15000) {
                    std::printf("DEBUG %zu width %d height %d known %f cached %d vis %d\n", index, loader->width(),
                                loader->height(), loader->knownHeight().value_or(-1), int(height.has_value()),
                                int(loader->isVisible()));
                    clock.restart();
                }
                return false;
            }
        }
        return true;
    });
    return double(clock.nsecsElapsed()) / 1e6;
}

QString bareKatexPage(const QStringList& fragments, int round)
{
    QString body;
    for (const QString& fragment : fragments)
        body += QStringLiteral("<div>") + fragment + QStringLiteral("</div>");
    return QStringLiteral(R"(<!DOCTYPE html><html><head><meta charset="UTF-8">
<link rel="stylesheet" href="katex.min.css"><script src="katex.min.js"></script>
<script src="contrib/auto-render.js"></script></head><body>)") +
           body +
           QStringLiteral(R"(<script>
document.addEventListener('DOMContentLoaded', function () {
    renderMathInElement(document.body, {delimiters: [{left: '$$', right: '$$', display: true},
                                                    {left: '\\(', right: '\\)', display: false}]});
    requestAnimationFrame(function () { document.title = 'rendered %1'; });
});
</script></body></html>)")
               .arg(round);
}

// Milliseconds until one bare view has rendered the five fragments.
double bareRound(QWebEngineView& view, int round)
{
    QElapsedTimer clock;
    clock.start();
    const QString rendered = QStringLiteral("rendered %1").arg(round);
    view.setHtml(bareKatexPage(fragments(round), round), QUrl::fromLocalFile(kKatexDir));
    waitUntil([&] { return view.title() == rendered; });
    return double(clock.nsecsElapsed()) / 1e6;
}

std::set<int> processTree()
{
    std::set<int> tree{int(QCoreApplication::applicationPid())};
    bool grew = true;
    while (grew) {
        grew = false;
        for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            bool isPid = false;
            const int pid = entry.toInt(&isPid);
            if (!isPid || tree.contains(pid))
                continue;
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            const QList<QByteArray> fields = stat.readAll().split(' ');
            if (fields.size() > 3 && tree.contains(fields.at(3).toInt())) {
                tree.insert(pid);
                grew = true;
            }
        }
    }
    return tree;
}

// The proportional set size of this process and its children, in MiB.
double memoryMiB()
{
    double kib = 0;
    for (const int pid : processTree()) {
        QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
        if (!rollup.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : rollup.readAll().split('\n'))
            if (line.startsWith("Pss:"))
                kib += line.mid(4).trimmed().split(' ').first().toDouble();
    }
    return kib / 1024;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void settle()
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// Memory added while `show` keeps its fragments on screen, per fragment;
// processes of earlier views have ended before.
double memoryPerFragment(const std::function<void(const std::function<void()>&)>& show)
{
    settle();
    const double before = memoryMiB();
    double during = 0;
    show([&] { during = memoryMiB(); });
    return (during - before) / kFragmentCount;
}

} // namespace

int main(int argc, char* argv[])
{
    tk::prepareApplication();
    QApplication application(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    tk::setAnimationsEnabled(false);

    // The bare view first: it pays for starting the web engine, not the
    // renderer's first round. AppWeb's web views share the engine.
    (void)webLibrary();
    QWebEngineView bare;
    bare.resize(kWidth, 900);
    bare.show();
    std::printf("first bare page (starts the web engine): %.1f ms\n", bareRound(bare, -1));
    std::printf("first renderer round (makes %d views): %.1f ms\n", kFragmentCount, rendererRound(-2));

    std::vector<double> renderer;
    std::vector<double> bareTimes;
    for (int round = 0; round < kRounds; ++round) {
        renderer.push_back(rendererRound(2 * round));
        bareTimes.push_back(bareRound(bare, 2 * round + 1));
    }
    const double rendererMedian = median(renderer);
    const double bareMedian = median(bareTimes);
    std::printf("renderer, question and 4 options at final height: median %.1f ms over %d rounds\n", rendererMedian,
                kRounds);
    std::printf("bare QWebEngineView, the same fragments as one page: median %.1f ms over %d rounds\n", bareMedian,
                kRounds);

    // New views, as for the first page of questions shown.
    clearWebProfileData();
    const double rendererMemory = memoryPerFragment([](const std::function<void()>& measure) {
        QWidget page;
        auto* column = new QVBoxLayout(&page);
        std::vector<TestHtmlLoader*> loaders;
        for (const QString& fragment : fragments(1000)) {
            auto* selector = new TestHtmlWidgetSelector({.fragment = fragment});
            column->addWidget(selector);
            loaders.push_back(static_cast<TestHtmlLoader*>(selector->content()));
        }
        page.resize(kWidth, 900);
        page.show();
        waitUntil([&] {
            return std::all_of(loaders.begin(), loaders.end(), [](auto* loader) { return loader->knownHeight(); });
        });
        measure();
    });
    std::printf("memory per shown fragment: renderer %.1f MiB (%d new views)\n", rendererMemory, kFragmentCount);
    const double bareMemory = memoryPerFragment([](const std::function<void()>& measure) {
        QWebEngineView view;
        view.resize(kWidth, 900);
        view.show();
        (void)bareRound(view, 1001);
        measure();
    });
    std::printf("memory per shown fragment: bare page %.1f MiB (one new view for all %d)\n", bareMemory,
                kFragmentCount);
    std::printf("ratio: %.2f\n", rendererMedian / bareMedian);
    return 0;
}
