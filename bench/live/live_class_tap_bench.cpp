// What the live-class flow adds to its two requests and the loading dialog
// they run under: a tap on a class on the platform's own stream, from the
// access test through the details (with the challenge token) and the watch
// attempt under the loading dialog to the standard player pushed, against
// the same two requests sent through MainNetworkClient alone under the same
// loading dialog, opened and closed as the flow does. Both sides must paint
// the dialog once in every tap. One loopback server gives both sides the
// same replies; the challenge is a fake that answers at once (no web view on
// either side), and the player's id makes an empty page here, so only the
// flow is timed. The sides take turns, the fastest round of each kept. The
// last lines are the ratio of the two and its target.

#include "app/api/main_network_client.h"
#include "app/config/screen_factories.h"
#include "app/helpers/live_video_helper.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/ui/wait_row.h"
#include "bench/best_of.h"
#include "bench/lindmar_bench_flavor.h"
#include "bench/players/app_root_window.h"
#include "bench/players/offscreen_run.h"
#include "bench/ratio_report.h"
#include "tests/app/live/live_flow_samples.h"
#include "toolkit/engine/application_setup.h"
#include "tools/loopback-http/fake_http_server.h"

#include <QElapsedTimer>

#include <qcoro/qcorotask.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace {

constexpr int kTaps = 100;
constexpr int kRounds = 5;

tk::Json detailsReply()
{
    return {{"status", 200}, {"message", "ok"}, {"data", live_flow_samples::liveDetails()}};
}

QCoro::Task<> tapOnce(tk::Navigator* navigator, QWidget* page, LiveVideoHelper::Ui ui)
{
    CourseLiveData live = live_flow_samples::tappedClass();
    const LiveVideoHelper::Road road;
    co_await LiveVideoHelper::videoClick(page, std::move(live), true, road, std::move(ui));
    if (navigator->routes().size() != 3)
        throw std::runtime_error("the tap did not push the player");
    navigator->pop();
}

QCoro::Task<> requestsOnce(tk::Navigator* navigator, QWidget* page)
{
    UIHelper::showLoaderDialog(page);
    tk::Json queries = {{"course_id", "9201"}, {"video_id", "9531"}, {"ytflag", "0"}, {"folder_wise_course", "1"}};
    tk::Json attempt = {{"user_id", ""},
                        {"course_id", "9201"},
                        {"live_course_id", "9531"},
                        {"ytFlag", "0"},
                        {"folder_wise_course", "1"}};
    MainNetworkClient& client = MainNetworkClient::shared();
    const HeaderList token{{QByteArrayLiteral("X-Recaptcha-Token"), QByteArrayLiteral("bench-token")}};
    RequestOptions details{.queries = std::move(queries), .extraHeaders = token};
    const QString detailsPath = QStringLiteral("get/fetchVideoDetailsById");
    const ApiResponse detailsAnswer = co_await client.request(RequestType::GET, detailsPath, std::move(details));
    RequestOptions report{.body = std::move(attempt)};
    const QString reportPath = QStringLiteral("post/watch_videov2");
    const ApiResponse reportAnswer = co_await client.request(RequestType::POST, reportPath, std::move(report));
    (void)detailsAnswer;
    (void)reportAnswer;
    navigator->pop();
}

// Counts the loading dialogs painted at least once.
class PaintedLoaders final : public QObject {
public:
    PaintedLoaders() { qApp->installEventFilter(this); }
    ~PaintedLoaders() override { qApp->removeEventFilter(this); }
    Q_DISABLE_COPY_MOVE(PaintedLoaders)

    int take() { return std::exchange(m_count, 0); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<WaitRow*>(watched) &&
            !watched->property(kCounted).toBool()) {
            watched->setProperty(kCounted, true);
            ++m_count;
        }
        return false;
    }

private:
    static constexpr char kCounted[] = "benchPainted";
    int m_count = 0;
};

// The nanoseconds `kTaps` runs of `tap` take, each of which must paint one
// loading dialog.
template<typename Tap>
qint64 timedTaps(ts::FakeHttpServer& server, PaintedLoaders& loaders, const char* side, Tap tap)
{
    server.clearRequests();
    (void)loaders.take();
    QElapsedTimer timer;
    timer.start();
    for (int each = 0; each < kTaps; ++each)
        QCoro::waitFor(tap());
    const qint64 elapsed = timer.nsecsElapsed();
    if (const int painted = loaders.take(); painted != kTaps)
        throw std::runtime_error(std::string(side) + " painted " + std::to_string(painted) + " loading dialogs in " +
                                 std::to_string(kTaps) + " taps");
    return elapsed;
}

} // namespace

int main(int argc, char* argv[])
{
    tk::prepareApplication();
    return runOffscreen(argc, argv, "live class tap", [](const QTemporaryDir& folder) {
        ts::FakeHttpServer server;
        server.on("GET", QStringLiteral("/api/get/fetchVideoDetailsById"), ts::FakeReply::json(detailsReply()));
        server.on("POST", QStringLiteral("/api/post/watch_videov2"),
                  ts::FakeReply::json({{"status", 200}, {"message", "ok"}, {"data", tk::Json::array()}}));
        FlavorConfig& config = useLindmarBenchFlavor(folder);
        config.baseUrl = server.url(QStringLiteral("api/")).toString();
        config.baseUrlAlias = config.baseUrl;
        ScreenFactories::shared().add(ScreenId::LiveVideoPlayerScreen,
                                      [](const ScreenRequest&) { return new QWidget; });

        QWidget window;
        window.resize(420, 760);
        tk::Navigator& navigator = showAppRoot(window);
        auto* page = new QWidget;
        (void)navigator.push(tk::pageRoute(page));
        LiveVideoHelper::Ui ui = LiveVideoHelper::Ui::standard();
        ui.challenge = [](const QWidget*) { return std::make_shared<live_flow_samples::InstantChallenge>(); };

        PaintedLoaders loaders;
        const auto [flowTime, requestsTime] = bestOfInTurn(
            kRounds,
            [&] { return timedTaps(server, loaders, "the flow", [&] { return tapOnce(&navigator, page, ui); }); },
            [&] { return timedTaps(server, loaders, "the requests", [&] { return requestsOnce(&navigator, page); }); });
        std::printf("%d taps to the player: %.1f ms\n", kTaps, double(flowTime) / 1e6);
        std::printf("%d pairs of requests under the loading dialog: %.1f ms\n", kTaps, double(requestsTime) / 1e6);
        printRatio(Ratio::of(flowTime, requestsTime), 1.5);
    });
}
