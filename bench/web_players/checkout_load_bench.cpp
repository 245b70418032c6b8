// How long the checkout layer takes from opening a Razorpay checkout until
// the gateway's page has loaded with its script (the stand-in script has
// opened its checkout), against a bare QWebEngineView loading a page with
// the same script bytes from the same loopback server in the same run. The
// script is sent uncached, so both sides fetch it each time. AppWeb is loaded
// and each side runs once before timing; the server calls before a checkout
// opens are no part of either side. Then kRuns runs in turn; the best runs
// are compared. The last lines printed are "ratio: <checkout / bare view>"
// and its target (at most 1.5).

#include "app/config/flavor_config.h"
#include "app/screens/common_payment/web_gateway_checkouts.h"
#include "app/web/web_library.h"
#include "bench/best_of.h"
#include "bench/ratio_report.h"
#include "bench/web_players/bare_view_load.h"
#include "bench/web_players/web_page_wait.h"
#include "platform/payments/checkout_components.h"
#include "toolkit/engine/application_setup.h"
#include "toolkit/json/json.h"
#include "tools/loopback-http/fake_http_server.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QVBoxLayout>
#include <QWebEngineView>

#include <cstdio>

namespace {

constexpr int kRuns = 7;
const QString kLoadedTitle = QStringLiteral("gateway loaded");

// Opens its checkout as Razorpay's script does, and says so in the title.
const QByteArray kGatewayScript = "window.Razorpay = function (options) {\n"
                                  "  this.on = function () {};\n"
                                  "  this.open = function () {\n"
                                  "    document.body.insertAdjacentHTML('beforeend', '<h2>Checkout</h2>');\n"
                                  "    document.title = 'gateway loaded';\n"
                                  "  };\n"
                                  "};\n";
const QByteArray kBarePage = "<!doctype html><html><head><meta charset=\"utf-8\"><title>Checkout</title>"
                             "<script src=\"/gateway/checkout.js\"></script></head><body>"
                             "<script>new Razorpay({order_id: 'order_1'}).open();</script></body></html>";

qint64 checkoutLoad(QWidget& host, const tk::Json& options)
{
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<payments::RazorpayCheckout> checkout = payments::makeRazorpayCheckout();
    checkout->open(options, &host);
    waitUntil([&] {
        auto* view = host.findChild<QWebEngineView*>();
        return view && view->title() == kLoadedTitle;
    });
    const qint64 elapsed = timer.nsecsElapsed();
    checkout.reset();
    QCoreApplication::processEvents();
    return elapsed;
}

} // namespace

int main(int argc, char** argv)
{
    tk::prepareApplication();
    QApplication application(argc, argv);
    try {
        (void)FlavorConfig::create({});
        ts::FakeHttpServer server;
        ts::FakeReply script = ts::FakeReply::text(kGatewayScript);
        script.headers = {{"Content-Type", "application/javascript"}, {"Cache-Control", "no-store"}};
        server.on("GET", QStringLiteral("/gateway/checkout.js"), script);
        ts::FakeReply page = ts::FakeReply::text(kBarePage);
        page.headers = {{"Content-Type", "text/html; charset=utf-8"}, {"Cache-Control", "no-store"}};
        server.on("GET", QStringLiteral("/bare"), page);
        qputenv("LINDMAR_RAZORPAY_CHECKOUT_SCRIPT_URL",
                server.url(QStringLiteral("/gateway/checkout.js")).toString().toUtf8());
        installWebGatewayCheckouts();
        const tk::Json options = {{"order_id", "order_1"}, {"key", "rzp_live_BENCHKEY0000000"}, {"amount", "499"}};

        QWidget host;
        host.resize(640, 900);
        (void)new QVBoxLayout(&host);
        host.show();
        (void)webLibrary();
        QWidget bareWindow;
        bareWindow.resize(640, 900);
        bareWindow.show();
        const QUrl bare = server.url(QStringLiteral("/bare"));

        (void)checkoutLoad(host, options);
        (void)bareViewLoad(bareWindow, bare, [](QWebEngineView& view) { return view.title() == kLoadedTitle; });
        const auto [checkout, plain] = bestOfInTurn(
            kRuns, [&] { return checkoutLoad(host, options); },
            [&] {
                return bareViewLoad(bareWindow, bare,
                                    [](QWebEngineView& view) { return view.title() == kLoadedTitle; });
            });
        std::printf("bare QWebEngineView to the gateway's script run: %.1f ms (best of %d)\n", double(plain) / 1e6,
                    kRuns);
        std::printf("checkout open to the gateway's page loaded:      %.1f ms (best of %d)\n", double(checkout) / 1e6,
                    kRuns);
        printRatio(Ratio::of(checkout, plain), 1.5, 3);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "checkout benchmark failed: %s\n", failure.what());
        return 1;
    }
    return 0;
}
