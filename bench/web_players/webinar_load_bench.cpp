// How long the webinar screen takes from its push until its player page has
// loaded with the message listener and its channel in (the page answers a
// script that finds the channel's library), against a bare QWebEngineView
// loading the same page bytes from the same loopback server and answering
// the same kind of script, in the same run. AppWeb is loaded and one view of
// each side is made before timing; each side then runs in turn and the best
// runs are compared. The last lines printed are "ratio: <screen / bare
// view>" and its target (at most 1.5).

#include "app/screens/webinar/webinar.h"
#include "bench/web_players/bare_view_load.h"
#include "bench/web_players/screen_page_load.h"
#include "bench/web_players/web_page_bench.h"

#include <QWebEngineView>

#include <memory>
#include <stdexcept>

namespace {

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

// Whether the webinar screen's page has loaded with its channel in.
class WebinarLoaded {
public:
    bool operator()(const Webinar& screen)
    {
        auto* view = qobject_cast<QWebEngineView*>(screen.webView());
        if (!view)
            return false;
        if (!std::exchange(m_connected, true))
            QObject::connect(view, &QWebEngineView::loadFinished, view, [loaded = m_loaded] { *loaded = true; });
        return *m_loaded && m_probe.holds(view->page(), kChannelProbe);
    }

private:
    std::shared_ptr<bool> m_loaded = std::make_shared<bool>(false);
    bool m_connected = false;
    PageProbe m_probe;
};

} // namespace

int main(int argc, char** argv)
{
    const WebPageBench bench{.name = "webinar",
                             .path = QStringLiteral("/webinar-player"),
                             .html = kWebinarPage,
                             .bareHeight = 900,
                             .screenTime = "webinar screen to page and channel in"};
    return runWebPageBench(argc, argv, bench, [](const QUrl& address, WebBenchWindows& windows) {
        return WebPageSides{
            .screen =
                [&windows, address] {
                    return screenPageLoad(
                        windows.navigator(), [&] { return new Webinar(address.toString()); }, WebinarLoaded());
                },
            .bare =
                [&windows, address] {
                    PageProbe probe;
                    return bareViewLoad(windows.bare(), address, [&probe](QWebEngineView& view) {
                        return probe.holds(view.page(), QStringLiteral("true"));
                    });
                },
        };
    });
}
