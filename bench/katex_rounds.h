#pragma once

#include "bench/ratio_report.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

// What the benchmarks of maths fragments in web views share: running the
// event loop, waiting for a round to end, and the bare page that shows the
// fragments as one page with the bundled KaTeX.
namespace katex_rounds {

// The window each side shows its fragments in: a phone's width.
constexpr int kWidth = 480;
constexpr int kWindowHeight = 900;
// How long the event loop runs between rounds.
constexpr int kSettleMs = 400;

// The bundled KaTeX, the base of the bare pages.
inline QUrl katexFolder()
{
    return QUrl::fromLocalFile(QStringLiteral("/usr/share/javascript/katex/"));
}

// Runs the event loop for `milliseconds`.
inline void settle(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// Runs the event loop until `done`, looking every `tickMs`; a round that
// never ends within `timeoutMs` stops the run.
inline void waitUntil(const std::function<bool()>& done, int timeoutMs = 30000, int tickMs = 100)
{
    QElapsedTimer clock;
    clock.start();
    // Wakes the loop when nothing else does, to look at the clock.
    QTimer tick;
    tick.start(tickMs);
    while (!done()) {
        if (clock.elapsed() > timeoutMs) {
            std::printf("a round did not end within %d ms\n", timeoutMs);
            std::exit(1);
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

// `fragments` as one page that renders their maths with the bundled KaTeX,
// measures itself as the renderer's pages do and puts "height <round> <px>"
// into its title.
inline QString barePage(const QStringList& fragments, int round)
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
    requestAnimationFrame(function () {
        document.title = 'height %1 ' + Math.ceil(document.documentElement.getBoundingClientRect().height);
    });
});
</script></body></html>)")
               .arg(round);
}

// The times of `rounds` pairs of rounds, one of each side, and each pair's
// ratio of `measured` to `baseline`.
struct PairedRounds {
    std::vector<double> measured;
    std::vector<double> baseline;
    std::vector<Ratio> ratios;
};

// Runs `rounds` pairs, each side timing itself, the side that goes first
// alternating from pair to pair. What a round leaves to do (the other
// window's repaint, pages going idle) is done, for `settleMs`, before the
// next one starts.
inline PairedRounds alternate(int rounds, int settleMs, const std::function<double()>& measured,
                              const std::function<double()>& baseline)
{
    PairedRounds times;
    const auto timed = [settleMs](std::vector<double>& into, const std::function<double()>& side) {
        into.push_back(side());
        settle(settleMs);
    };
    for (int pair = 0; pair < rounds; ++pair) {
        if (pair % 2 == 0) {
            timed(times.measured, measured);
            timed(times.baseline, baseline);
        } else {
            timed(times.baseline, baseline);
            timed(times.measured, measured);
        }
        times.ratios.push_back(Ratio::of(times.measured.back(), times.baseline.back()));
    }
    return times;
}

} // namespace katex_rounds
