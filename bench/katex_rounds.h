#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>

// What the benchmarks of maths fragments in web views share: running the
// event loop, waiting for a round to end, and the bare page that shows the
// fragments as one page with the bundled KaTeX.
namespace katex_rounds {

// Runs the event loop for `milliseconds`.
inline void settle(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// Runs the event loop until `done`; a round that never ends within
// `timeoutMs` stops the run.
inline void waitUntil(const std::function<bool()>& done, int timeoutMs = 30000)
{
    QElapsedTimer clock;
    clock.start();
    // Wakes the loop when nothing else does, to look at the clock.
    QTimer tick;
    tick.start(100);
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

} // namespace katex_rounds
