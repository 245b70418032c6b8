// How long the hosted live player screen takes from its creation until its
// page has loaded (the loading cover goes), against a bare QWebEngineView
// loading the same local page, with the same cookie set in its profile, in
// the same run. The page comes from a loopback server that answers both
// alike; the class has no live id, so no chat or viewer entry is made. Each
// side runs once to warm up, then kRuns times in turn; the best runs are
// compared. The last lines printed are "ratio: <screen / bare view>" and its
// target (at most 1.5).

#include "app/screens/players/live_players/zel_live_player.h"
#include "bench/best_of.h"
#include "bench/ratio_report.h"
#include "bench/web_players/bare_view_load.h"
#include "bench/web_players/screen_page_load.h"
#include "bench/web_players/served_page_stage.h"
#include "bench/web_players/web_page_wait.h"
#include "toolkit/engine/application_setup.h"

#include <QApplication>
#include <QNetworkCookie>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <cstdio>
#include <stdexcept>

namespace {

constexpr int kLiveRuns = 7;

qint64 liveScreenLoad(tk::Navigator& navigator, const LiveVideoPlayerModel& live)
{
    return screenPageLoad(navigator, [&] { return new ZelLivePlayer(live); });
}

} // namespace

int main(int argc, char** argv)
{
    tk::prepareApplication();
    QApplication application(argc, argv);
    try {
        ServedPageStage stage(QStringLiteral("/live/player"), hostedVideoPage("Live"));
        const QUrl& address = stage.address();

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

        WebBenchWindows windows(360);
        const auto [screen, bare] = warmedBestOfInTurn(
            kLiveRuns, [&] { return liveScreenLoad(windows.navigator(), live); },
            [&] { return bareViewLoad(windows.bare(), bareAddress, [](QWebEngineView&) { return true; }); });
        std::printf("bare QWebEngineView to load finished:        %.1f ms (best of %d)\n", double(bare) / 1e6,
                    kLiveRuns);
        std::printf("hosted live player screen to load finished:  %.1f ms (best of %d)\n", double(screen) / 1e6,
                    kLiveRuns);
        printRatio(double(screen) / double(bare), 1.5, 3);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "hosted live player benchmark failed: %s\n", failure.what());
        return 1;
    }
    return 0;
}
