// How long a maths question with four maths options takes to stand at its
// final height through the app's renderer (TestHtmlWidgetSelector: five
// pooled web views, each measuring its own page), next to one bare
// QWebEngineView loading the same five fragments as one page with the same
// bundled KaTeX. Both run in this process on the display of $DISPLAY (Xvfb),
// each in a window of its own that stays, as the app's window stays while
// its question pages change. Each side ends when its widgets have been given
// the height the page measured: the renderer's five views, the bare view.
// The first rounds of each, which start the web engine's processes and make
// the views, are warm-up; then kRounds pairs run, in alternating order, and
// the last lines printed are "ratio: <median over the pairs of renderer time /
// bare page time>" and its target (2), so that a load on the machine, which
// hits both halves of a pair, does not decide it. The growth animation is off,
// as the bare page has none. It also prints the memory (proportional set size
// of this process and its web engine processes) each shown fragment adds.

#include "app/ui/html_height_cache.h"
#include "app/ui/test_html_loader.h"
#include "app/ui/test_html_widget_selector.h"
#include "app/web/web_library.h"
#include "bench/best_of.h"
#include "bench/katex_rounds.h"
#include "bench/ratio_report.h"
#include "toolkit/engine/application_setup.h"
#include "toolkit/time/animation.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QVBoxLayout>
#include <QWebEngineView>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace {

constexpr int kWarmUpRounds = 2;
constexpr int kRounds = 9;
constexpr int kFragmentCount = 5;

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

// The window the renderer's question pages are shown in, one after another.
class QuestionWindow {
public:
    QuestionWindow()
    {
        m_window.resize(katex_rounds::kWidth, katex_rounds::kWindowHeight);
        m_window.show();
    }

    // Milliseconds until a new page with the five fragments of `round`, in
    // place of the page before, stands at the heights its views measured
    // (not the fallback height).
    double showPage(int round)
    {
        QElapsedTimer clock;
        clock.start();
        m_page.reset();
        m_page = std::make_unique<QWidget>();
        auto* column = new QVBoxLayout(m_page.get());
        std::vector<std::pair<QString, TestHtmlLoader*>> loaders;
        for (const QString& fragment : fragments(round)) {
            auto* selector = new TestHtmlWidgetSelector({.fragment = fragment});
            column->addWidget(selector);
            loaders.emplace_back(processHtml(fragment), static_cast<TestHtmlLoader*>(selector->content()));
        }
        column->addStretch();
        m_column->addWidget(m_page.get());
        katex_rounds::waitUntil([&] {
            return std::all_of(loaders.begin(), loaders.end(), [](const auto& shown) {
                const auto& [text, loader] = shown;
                const std::optional<double> measured = HtmlHeightCache::instance().getHeight(text, loader->width());
                return measured && loader->height() == int(std::ceil(*measured));
            });
        });
        return double(clock.nsecsElapsed()) / 1e6;
    }

    // The views go back to the pool, and with the profile.
    void close() { m_page.reset(); }

private:
    QWidget m_window;
    QVBoxLayout* m_column = new QVBoxLayout(&m_window);
    std::unique_ptr<QWidget> m_page;
};

// Milliseconds until `view` has loaded the page of the five fragments of
// `round` and stands at the height the page measured.
double bareRound(QWebEngineView& view, int round)
{
    QElapsedTimer clock;
    clock.start();
    const QString prefix = QStringLiteral("height %1 ").arg(round);
    view.setHtml(katex_rounds::barePage(fragments(round), round), katex_rounds::katexFolder());
    katex_rounds::waitUntil([&] { return view.title().startsWith(prefix); });
    view.resize(katex_rounds::kWidth, view.title().mid(prefix.size()).toInt());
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

// Memory added while `show` keeps its fragments on screen, per fragment;
// processes of earlier views have ended before.
double memoryPerFragment(const std::function<void()>& show)
{
    katex_rounds::settle(2000);
    const double before = memoryMiB();
    show();
    return (memoryMiB() - before) / kFragmentCount;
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
    bare.resize(katex_rounds::kWidth, katex_rounds::kWindowHeight);
    bare.show();
    auto questions = std::make_unique<QuestionWindow>();
    int round = 0;
    std::printf("first bare page (starts the web engine): %.1f ms\n", bareRound(bare, round++));
    std::printf("first renderer page (makes %d views): %.1f ms\n", kFragmentCount, questions->showPage(round++));
    for (int warmUp = 1; warmUp < kWarmUpRounds; ++warmUp) {
        (void)bareRound(bare, round++);
        (void)questions->showPage(round++);
    }
    katex_rounds::settle(katex_rounds::kSettleMs);

    const katex_rounds::PairedRounds times = katex_rounds::alternate(
        kRounds, katex_rounds::kSettleMs, [&] { return questions->showPage(round++); },
        [&] { return bareRound(bare, round++); });
    std::printf("renderer, question and 4 options at final height: median %.1f ms over %d rounds\n",
                medianOf(times.measured), kRounds);
    std::printf("bare QWebEngineView, the same fragments as one page: median %.1f ms over %d rounds\n",
                medianOf(times.baseline), kRounds);

    // New views, as for the first page of questions shown.
    questions->close();
    clearWebProfileData();
    const double rendererMemory = memoryPerFragment([&] { (void)questions->showPage(round++); });
    std::printf("memory per shown fragment: renderer %.1f MiB (%d new views)\n", rendererMemory, kFragmentCount);
    std::unique_ptr<QWebEngineView> newBare;
    const double bareMemory = memoryPerFragment([&] {
        newBare = std::make_unique<QWebEngineView>();
        newBare->resize(katex_rounds::kWidth, katex_rounds::kWindowHeight);
        newBare->show();
        (void)bareRound(*newBare, round++);
    });
    newBare.reset();
    std::printf("memory per shown fragment: bare page %.1f MiB (one new view for all %d)\n", bareMemory,
                kFragmentCount);

    // The pages go before their profile.
    questions.reset();
    clearWebProfileData();
    printRatio(Ratio::medianOf(times.ratios), 2);
    return 0;
}
