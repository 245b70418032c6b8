// How long the hosted live player screen takes from its creation until its
// page has loaded (the loading cover goes), against a bare QWebEngineView
// loading the same local page, with the same cookie set in its profile, in
// the same run. The page comes from a loopback server that answers both
// alike; the class has no live id, so no chat or viewer entry is made. Each
// side runs once to warm up, then in turn; the best runs are compared. The
// last lines printed are "ratio: <screen / bare view>" and its target (at
// most 1.5).

#include "app/screens/players/live_players/zel_live_player.h"
#include "bench/web_players/bare_view_load.h"
#include "bench/web_players/screen_page_load.h"
#include "bench/web_players/web_page_bench.h"

#include <QNetworkCookie>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>

int main(int argc, char** argv)
{
    const WebPageBench bench{.name = "hosted live player",
                             .path = QStringLiteral("/live/player"),
                             .html = hostedVideoPage("Live"),
                             .bareHeight = 360,
                             .screenTime = "hosted live player screen to load finished"};
    return runWebPageBench(argc, argv, bench, [](const QUrl& address, WebBenchWindows& windows) {
        const LiveVideoPlayerModel live{.title = QStringLiteral("Hosted live class"),
                                        .hostedPlayerUrl = address.toString() + QStringLiteral("?token="),
                                        .hostedPlayerToken = QStringLiteral("bench"),
                                        .hostedCookieValue = QStringLiteral("bench"),
                                        .hostedCookieKey = QStringLiteral("lindmar_media")};
        const QUrl bareAddress(*live.hostedPlayerUrl + *live.hostedPlayerToken);
        QNetworkCookie cookie("lindmar_media", "bench");
        cookie.setDomain(address.host());
        cookie.setPath(address.path());
        QWebEngineProfile::defaultProfile()->cookieStore()->setCookie(cookie, address);
        return WebPageSides{
            .screen = [&windows,
                       live] { return screenPageLoad(windows.navigator(), [&] { return new ZelLivePlayer(live); }); },
            .bare = [&windows, bareAddress] { return bareViewLoad(windows.bare(), bareAddress); },
        };
    });
}
