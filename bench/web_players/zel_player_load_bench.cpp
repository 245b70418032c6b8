// How long the hosted recorded player screen takes from its creation until
// its player page has loaded (the loading cover goes), against a bare
// QWebEngineView loading the same local page in the same run. The page, a
// video element on the demo clip, comes from a loopback server; no
// configuration is cached, so no view-limit request is made. Each side runs
// once to warm up, then in turn; the best runs are compared. The last lines
// printed are "ratio: <screen / bare view>" and its target (at most 1.5).

#include "app/screens/players/zel_recorded_player.h"
#include "bench/web_players/bare_view_load.h"
#include "bench/web_players/screen_page_load.h"
#include "bench/web_players/web_page_bench.h"

int main(int argc, char** argv)
{
    const WebPageBench bench{.name = "hosted player",
                             .path = QStringLiteral("/hosted/player"),
                             .html = hostedVideoPage("Hosted"),
                             .bareHeight = 360,
                             .screenTime = "hosted player screen to load finished"};
    return runWebPageBench(argc, argv, bench, [](const QUrl& address, WebBenchWindows& windows) {
        CourseRecordData item;
        item.id = "bench";
        item.title = "Hosted lecture";
        item.videoPlayerUrl = address.toString().toStdString() + "?token=";
        item.videoPlayerToken = "bench";
        return WebPageSides{
            .screen =
                [&windows, item] {
                    return screenPageLoad(windows.navigator(),
                                          [&] { return new ZelRecordedPlayer({.videoData = item, .courseData = {}}); });
                },
            .bare = [&windows, address] { return bareViewLoad(windows.bare(), address); },
        };
    });
}
