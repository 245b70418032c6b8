#pragma once

#include "bench/ratio_report.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

// What the benchmarks of maths in web views share: the bare page that holds
// their fragments, and the event-loop waits around each round.

// Runs the event loop for `milliseconds`.
inline void settleFor(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// Runs the event loop until `done`, looking every `tickMs`; a round that has
// not ended after `timeoutMs` stops the program.
inline void waitUntilDone(const std::function<bool()>& done, int timeoutMs, int tickMs = 100)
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

// The times of rounds taken in pairs, and the ratio of each pair.
struct PairedRounds {
    std::vector<double> measured;
    std::vector<double> baseline;
    std::vector<Ratio> ratios;
};

// Runs `pairs` pairs of a measured and a baseline round, each returning its
// time, the one first in every other pair; after each round what it leaves
// to do (the other window's repaint after its resize, pages going idle) is
// done for `settleMs` before the next one starts.
inline PairedRounds alternateRounds(int pairs, int settleMs, const std::function<double()>& measured,
                                    const std::function<double()>& baseline)
{
    PairedRounds rounds;
    const auto timed = [settleMs](std::vector<double>& times, const std::function<double()>& round) {
        times.push_back(round());
        settleFor(settleMs);
    };
    for (int pair = 0; pair < pairs; ++pair) {
        if (pair % 2 == 0) {
            timed(rounds.measured, measured);
            timed(rounds.baseline, baseline);
        } else {
            timed(rounds.baseline, baseline);
            timed(rounds.measured, measured);
        }
        rounds.ratios.push_back(Ratio::of(rounds.measured.back(), rounds.baseline.back()));
    }
    return rounds;
}

// The fragments as one page with the bundled KaTeX, which measures itself
// as the app's pages do and puts "height <round> <pixels>" in its title.
inline QString bareKatexPage(const QStringList& fragments, int round)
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
