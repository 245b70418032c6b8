// How long the webinar screen takes from its push until its player page has
// loaded with the message listener and its channel in (the page answers a
// script that finds the channel's library), against a bare QWebEngineView
// loading the same page bytes from the same loopback server and answering
// the same kind of script, in the same run. AppWeb is loaded and one view of
// each side is made before timing; each side then runs kRuns times in turn
// and the best runs are compared. The last lines printed are "ratio:
// <screen / bare view>" and its target (at most 1.5).

#include "app/screens/webinar/webinar.h"
#include "bench/best_of.h"
#include "bench/ratio_report.h"
#include "bench/web_players/bare_view_load.h"
#include "bench/web_players/served_page_stage.h"
#include "bench/web_players/web_page_wait.h"
#include "toolkit/engine/application_setup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWebEngineView>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

constexpr int kRuns = 7;

const QByteArray kWebinarPage = "<!doctype html><html><head><meta charset=\"utf-8\"><title>Webinar</title></head>"
                                "<body style=\"margin:0\"><h2>Webinar</h2><button>Leave</button></body></html>";
const QString kChannelProbe = QStringLiteral("typeof QWebChannel === 'function' && !!window.qt");

// Asks the page once whether `script` holds, and then keeps the answer.
class PageProbe {
public:
    bool holds(QWebEnginePage* page, const QString& script)
    {
        if (!page)
            return false;
        if (!m_asked) {
            m_asked = true;
            auto answer = m_answer;
            page->runJavaScript(script, [answer](const QVariant& value) { *answer = value.toBool() ? 1 : -1; });
        }
        if (*m_answer < 0)
            throw std::runtime_error("the page does not hold the probe");
        return *m_answer > 0;
    }

private:
    bool m_asked = false;
    std::shared_ptr<int> m_answer = std::make_shared<int>(0);
};

qint64 webinarLoad(tk::Navigator& navigator, const QUrl& address)
{
    QElapsedTimer timer;
    timer.start();
    auto* screen = new Webinar(address.toString());
    (void)navigator.push(tk::pageRoute(screen));
    const auto loaded = std::make_shared<bool>(false);
    bool connected = false;
    PageProbe probe;
    waitUntil([&] {
        auto* view = qobject_cast<QWebEngineView*>(screen->webView());
        if (!view)
            return false;
        if (!std::exchange(connected, true))
            QObject::connect(view, &QWebEngineView::loadFinished, view, [loaded] { *loaded = true; });
        return *loaded && probe.holds(view->page(), kChannelProbe);
    });
    const qint64 elapsed = timer.nsecsElapsed();
    navigator.pop();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return elapsed;
}

qint64 bareLoad(QWidget& window, const QUrl& address)
{
    PageProbe probe;
    return bareViewLoad(window, address,
                        [&probe](QWebEngineView& view) { return probe.holds(view.page(), QStringLiteral("true")); });
}

} // namespace

int main(int argc, char** argv)
{
    tk::prepareApplication();
    QApplication application(argc, argv);
    try {
        ServedPageStage stage(QStringLiteral("/webinar-player"), kWebinarPage);
        const QUrl& address = stage.address();

        WebBenchWindows windows(900);
        const auto [screen, bare] = warmedBestOfInTurn(
            kRuns, [&] { return webinarLoad(windows.navigator(), address); },
            [&] { return bareLoad(windows.bare(), address); });
        std::printf("bare QWebEngineView to load finished:     %.1f ms (best of %d)\n", double(bare) / 1e6, kRuns);
        std::printf("webinar screen to page and channel in:    %.1f ms (best of %d)\n", double(screen) / 1e6, kRuns);
        printRatio(double(screen) / double(bare), 1.5, 3);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "webinar benchmark failed: %s\n", failure.what());
        return 1;
    }
    return 0;
}
