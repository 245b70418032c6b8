#pragma once

#include "bench/best_of.h"
#include "bench/ratio_report.h"
#include "bench/web_players/served_page_stage.h"
#include "toolkit/engine/application_setup.h"

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QUrl>

#include <cstdio>
#include <exception>
#include <functional>

// What a web page benchmark serves and how it reports.
struct WebPageBench {
    // Named in the line a failure prints.
    const char* name;
    // The page: its path on the loopback server and its bytes.
    QString path;
    QByteArray html;
    // The bare view's window is as wide as the app's, and this high.
    int bareHeight;
    // What the screen's time is printed as.
    const char* screenTime;
};

// The two sides of a web page benchmark, each one timed load in nanoseconds.
struct WebPageSides {
    std::function<qint64()> screen;
    std::function<qint64()> bare;
};

// The main() of a web page benchmark: the application, the page served
// (ServedPageStage) and the two windows (WebBenchWindows); `sides(address,
// windows)` gives the two timed loads of the page at `address`, which run
// once each to warm up and then kRuns times in turn, the best of each kept.
// Prints both, then "ratio: <screen / bare view>" and its target (at most
// 1.5). A failure prints "<name> benchmark failed: <reason>" and gives the
// exit status 1.
inline int runWebPageBench(int argc, char** argv, const WebPageBench& bench,
                           const std::function<WebPageSides(const QUrl& address, WebBenchWindows& windows)>& sides)
{
    constexpr int kRuns = 7;
    tk::prepareApplication();
    QApplication application(argc, argv);
    try {
        ServedPageStage stage(bench.path, bench.html);
        WebBenchWindows windows(bench.bareHeight);
        const WebPageSides timed = sides(stage.address(), windows);
        const auto [screen, bare] = warmedBestOfInTurn(kRuns, timed.screen, timed.bare);
        std::printf("bare QWebEngineView to load finished: %.1f ms (best of %d)\n", double(bare) / 1e6, kRuns);
        std::printf("%s: %.1f ms (best of %d)\n", bench.screenTime, double(screen) / 1e6, kRuns);
        printRatio(Ratio::of(screen, bare), 1.5, 3);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s benchmark failed: %s\n", bench.name, failure.what());
        return 1;
    }
    return 0;
}
