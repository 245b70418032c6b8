// How long the hosted recorded player screen takes from its creation until
// its player page has loaded (the loading cover goes), against a bare
// QWebEngineView loading the same local page in the same run. The page, a
// video element on the demo clip, comes from a loopback server; no
// configuration is cached, so no view-limit request is made. Each side runs
// once to warm up, then kRuns times in turn; the best runs are compared. The
// last lines printed are "ratio: <screen / bare view>" and its target (at most
// 1.5).

#include "app/screens/players/zel_recorded_player.h"
#include "bench/best_of.h"
#include "bench/ratio_report.h"
#include "bench/web_players/bare_view_load.h"
#include "bench/web_players/screen_page_load.h"
#include "bench/web_players/served_page_stage.h"
#include "bench/web_players/web_page_wait.h"
#include "toolkit/engine/application_setup.h"

#include <QApplication>
#include <QTimer>
#include <QWebEngineView>

#include <cstdio>
#include <stdexcept>

namespace {

constexpr int kRuns = 7;

qint64 screenLoad(tk::Navigator& navigator, const CourseRecordData& item)
{
    return screenPageLoad(navigator, [&] { return new ZelRecordedPlayer({.videoData = item, .courseData = {}}); });
}

} // namespace

int main(int argc, char** argv)
{
    tk::prepareApplication();
    QApplication application(argc, argv);
    try {
        ServedPageStage stage(QStringLiteral("/hosted/player"), hostedVideoPage("Hosted"));
        const QUrl& address = stage.address();

        CourseRecordData item;
        item.id = "bench";
        item.title = "Hosted lecture";
        item.videoPlayerUrl = address.toString().toStdString() + "?token=";
        item.videoPlayerToken = "bench";

        WebBenchWindows windows(360);
        const auto [screen, bare] = warmedBestOfInTurn(
            kRuns, [&] { return screenLoad(windows.navigator(), item); },
            [&] { return bareViewLoad(windows.bare(), address, [](QWebEngineView&) { return true; }); });
        std::printf("bare QWebEngineView to load finished:     %.1f ms (best of %d)\n", double(bare) / 1e6, kRuns);
        std::printf("hosted player screen to load finished:   %.1f ms (best of %d)\n", double(screen) / 1e6, kRuns);
        printRatio(double(screen) / double(bare), 1.5, 3);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "hosted player benchmark failed: %s\n", failure.what());
        return 1;
    }
    return 0;
}
