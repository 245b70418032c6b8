// The gateways' web checkouts as the app opens them (the web library's
// checkout view behind the payment components), on stand-in gateway scripts
// from a loopback server.

#include "app/screens/common_payment/web_gateway_checkouts.h"
#include "app/web/checkout_view.h"
#include "config/build_settings.h"
#include "platform/payments/checkout_components.h"
#include "tests/app/web/web_page_fixture.h"
#include "toolkit/json/json.h"

#include <QApplication>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <chrono>
#include <memory>

namespace {

using namespace std::chrono_literals;
using webtest::kPageTimeout;
using Result = payments::RazorpayCheckout::Result;

// Assigning headers replaces the whole list the text reply came with, so the script goes out with
// the JavaScript type alone. The delay is set on the reply itself and is zero unless a test asks
// for a slow script.
ts::FakeReply script(const QByteArray& text, std::chrono::milliseconds delay = 0ms)
{
    ts::FakeReply reply = ts::FakeReply::text(text);
    reply.headers = {{"Content-Type", "application/javascript"}};
    reply.delay = delay;
    return reply;
}

// A stand-in of Razorpay's checkout script: open() keeps the options it was
// given (its own handlers aside) and runs `onOpen`; pay(), fail() and
// dismiss() give the gateway's three ends.
QByteArray razorpayStandIn(const QByteArray& onOpen = {})
{
    // The two raw strings close around onOpen, so its text becomes the last statements of open(),
    // after pay(), fail() and dismiss() exist and the title is set. JSON.stringify leaves
    // functions out, so the handler drops from the copy without a delete; modal is an object and
    // would otherwise stay in it.
    return R"(
window.Razorpay = function (options) {
  const handlers = {};
  this.on = function (event, handler) { handlers[event] = handler; };
  this.open = function () {
    const copy = Object.assign({}, options);
    delete copy.modal;
    window.seenOptions = JSON.stringify(copy);
    window.pay = () => options.handler({razorpay_payment_id: 'pay_secret', razorpay_signature: 'sig_secret'});
    window.fail = () => handlers['payment.failed']({error: {description: 'declined'}});
    window.dismiss = () => options.modal.ondismiss();
    document.body.insertAdjacentHTML('beforeend',
      '<div style="margin:40px auto;width:280px;padding:24px;border-radius:8px;background:#fff;' +
      'box-shadow:0 2px 12px #0003;font:16px sans-serif;text-align:center"><h2>Stand-in Razorpay</h2>' +
      '<p>' + options.currency + ' ' + options.amount + '</p><button>Pay</button></div>');
    document.title = 'razorpay open';
)" + onOpen +
           R"(
  };
};
)";
}

// A stand-in of Cashfree's web SDK: checkout() goes to its payment page,
// which returns to the return address for `orderId`.
QByteArray cashfreeStandIn(const QByteArray& orderId)
{
    // orderId is pasted into the address of the payment page and becomes the id that comes back,
    // so a test can return another order than the one it started. encodeURIComponent keeps the
    // return address, with its own query, a single parameter. The promise never settles, which
    // leaves the navigation as the only way this checkout goes on.
    return R"(
window.Cashfree = function (config) {
  return { checkout: function (options) {
    window.seenCheckout = JSON.stringify({mode: config.mode, session: options.paymentSessionId});
    location.href = '/cashfree/pay?order=)" +
           orderId + R"(&return=' + encodeURIComponent(options.returnUrl);
    return new Promise(function () {});
  } };
};
)";
}

// Opens either gateway's checkout inside host and collects the outcomes in two lists. The script a
// checkout loads is chosen by an environment variable, so a test picks the gateway's behaviour by
// the route it passes to openRazorpay() or startCashfree(). Tests then follow the page by its
// title, ask it questions with evaluate(), and read the lists.
class CheckoutViewTest : public webtest::WebPageTest {
protected:
    CheckoutViewTest()
    {
        // Comes before any checkout is made, because payments::makeRazorpayCheckout() and
        // payments::makeCashfreeCheckout() draw on the installed components; the destructor
        // installs an empty set again.
        installWebGatewayCheckouts();
        server.on("GET", QStringLiteral("/gateway/razorpay.js"), script(razorpayStandIn()));
        // Plays the bank's side without any user: it takes the return address from its own query,
        // puts the order in place of {order_id} and goes there. For /cashfree/pay?order=CF_1 the
        // address it leaves for ends up naming CF_1.
        server.on("GET", QStringLiteral("/cashfree/pay"),
                  webtest::html("<!doctype html><title>Cashfree page</title><script>"
                                "const query = new URLSearchParams(location.search);"
                                "location.href = query.get('return').replace('{order_id}', query.get('order'));"
                                "</script>"));
        // Pushed on the app's navigator so that the checkouts open in a widget on display. The
        // fixture keeps a plain pointer and does not delete it.
        host = new QWidget;
        (void)app.navigator().push(tk::pageRoute(host));
    }

    ~CheckoutViewTest() override
    {
        // The result lists are declared after the checkouts and so would be destroyed before them.
        // Resetting the checkouts here means that a callback made while one is torn down still
        // finds its list, and that both are gone before the components are replaced.
        razorpay.reset();
        cashfree.reset();
        payments::installCheckoutComponents({});
        // The environment belongs to the process, so a variable left set would point a later test
        // at a server that no longer exists.
        qunsetenv("LINDMAR_RAZORPAY_CHECKOUT_SCRIPT_URL");
        qunsetenv("LINDMAR_CASHFREE_CHECKOUT_SCRIPT_URL");
    }

    // Each call replaces the checkout of the call before, but the results stay: razorpayResults
    // grows across openings until a test clears it.
    void openRazorpay(const QString& scriptPath, const tk::Json& options)
    {
        // Set before the checkout is made, in the same order as a real start, where the address is
        // already configured when the component is created.
        qputenv("LINDMAR_RAZORPAY_CHECKOUT_SCRIPT_URL", server.url(scriptPath).toString().toUtf8());
        razorpay = payments::makeRazorpayCheckout();
        // Set before open(), so no result can come without a receiver. The handler's second
        // argument is not kept; the tests compare results only.
        razorpay->setHandler([this](Result result, const QString&) { razorpayResults.append(result); });
        razorpay->open(options, host);
    }

    // orderId is the order the app starts. The script at scriptPath decides which order comes
    // back, and the two need not agree. Outcomes are kept as text, such as "paid CF_1" or "failed
    // CF_1", so one comparison covers both the kind of end and the order it names.
    void startCashfree(const QString& scriptPath, const QString& orderId)
    {
        qputenv("LINDMAR_CASHFREE_CHECKOUT_SCRIPT_URL", server.url(scriptPath).toString().toUtf8());
        cashfree = payments::makeCashfreeCheckout();
        cashfree->setCallbacks([this](const QString& id) { cashfreeResults.append(QStringLiteral("paid ") + id); },
                               [this](const payments::CashfreeCheckout::Error&, const QString& id) {
                                   cashfreeResults.append(QStringLiteral("failed ") + id);
                               });
        cashfree->doWebPayment({QStringLiteral("PRODUCTION"), orderId, QStringLiteral("session_1")},
                               {QStringLiteral("#FF6B6C"), QStringLiteral("#FFFFFF"), QStringLiteral("Manrope"),
                                QStringLiteral("Manrope")},
                               host);
    }

    // Looked up anew at each call, so the tests hold no pointer to a view that a later opening may
    // replace. It is null while host has no view, and evaluate() uses it unchecked, so wait with
    // waitForTitle() first.
    [[nodiscard]] QWebEngineView* view() const { return host->findChild<QWebEngineView*>(); }
    [[nodiscard]] QLabel* addressBar() const { return host->findChild<QLabel*>(QStringLiteral("checkoutAddress")); }

    // The view of the in-app window a checkout opened; null while none is
    // open.
    [[nodiscard]] static QWebEngineView* checkoutWindow()
    {
        // Visibility is part of the test because a closed window may still be among the top-level
        // widgets until it is deleted; a hidden one counts as closed.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == u"checkoutWindow" && window->isVisible())
                return window->findChild<QWebEngineView*>();
        }
        return nullptr;
    }

    [[nodiscard]] bool waitForTitle(const QString& title) const
    {
        return ts::waitFor([&] { return view() && view()->title() == title; }, kPageTimeout);
    }

    // The value of `expression` in the checkout's page, as text.
    [[nodiscard]] QString evaluate(const QString& expression) const
    {
        // The page answers asynchronously, so the call waits until the callback has set done. What
        // comes back is the value of the last expression; scripts run for their effect therefore
        // end in a plain 1. An undefined value turns into the empty string, the same as no answer
        // at all.
        std::optional<QString> value;
        bool done = false;
        view()->page()->runJavaScript(expression, [&](const QVariant& result) {
            value = result.toString();
            done = true;
        });
        (void)ts::waitFor([&] { return done; }, kPageTimeout);
        return value.value_or(QString());
    }

    // Lets the page run on a moment.
    static void pause()
    {
        (void)ts::waitFor([] { return false; }, 300ms);
    }

    QWidget* host = nullptr;
    // A second origin on this machine, standing for a bank's site.
    ts::FakeHttpServer bank;
    std::unique_ptr<payments::RazorpayCheckout> razorpay;
    std::unique_ptr<payments::CashfreeCheckout> cashfree;
    // One entry for each call of the handler, in order, so a second result for the same opening
    // shows up as an extra element.
    QList<Result> razorpayResults;
    QStringList cashfreeResults;
};

TEST_F(CheckoutViewTest, TheGatewayGetsTheOptionsAsSentAndOneResultPerOpening)
{
    // Texts that would end a script if the options were pasted into one.
    const tk::Json options = {{"order_id", "order_1"},
                              {"key", "rzp_live_TESTKEY0000000"},
                              {"description", "</script><script>document.title='pasted'</script>\"'"},
                              {"currency", "INR"},
                              {"amount", "499"},
                              {"notes", {{"item_id", "202"}, {"base_url", "http://127.0.0.1/api/"}}}};
    openRazorpay(QStringLiteral("/gateway/razorpay.js"), options);
    ASSERT_TRUE(waitForTitle(QStringLiteral("razorpay open")));
    capture(QStringLiteral("checkout-razorpay-gateway-page"));
    // Texts are compared, not parsed values, so the options must arrive with their keys in the
    // same order and nothing added or lost: amount is still the string "499", and the description
    // still holds its script tags and quotes.
    EXPECT_EQ(evaluate(QStringLiteral("window.seenOptions")), QString::fromUtf8(tk::dumpJson(options)));
    // The checkout has a profile of its own that is kept in memory, so its cookies are neither
    // written to disk nor shared with pages on the default profile.
    EXPECT_EQ(view()->page()->profile()->isOffTheRecord(), true);
    EXPECT_NE(view()->page()->profile(), QWebEngineProfile::defaultProfile());

    (void)evaluate(QStringLiteral("pay(); fail(); dismiss(); 1"));
    // A result that must not come gives no signal, so time has to pass before the list is counted.
    // All three ends ran in one script; only the first of them, success, may be in the list.
    pause();
    EXPECT_EQ(razorpayResults, QList<Result>{Result::success});
    // The values pay() hands over are pay_secret and sig_secret, so one search for "secret" in the
    // path and body of each recorded request covers both.
    for (const ts::RecordedRequest& request : server.requests())
        EXPECT_FALSE(request.path.contains(u"secret") || request.body.contains("secret")) << request.path.toStdString();

    // A second opening has a result of its own; leaving it is its error.
    openRazorpay(QStringLiteral("/gateway/razorpay.js"), options);
    ASSERT_TRUE(waitForTitle(QStringLiteral("razorpay open")));
    // Here the app leaves first. dismiss() gives the error, and the pay() that the page still runs
    // after it adds nothing, so the list holds one entry from each opening: success, then error.
    razorpay->dismiss();
    (void)evaluate(QStringLiteral("pay(); 1"));
    pause();
    EXPECT_EQ(razorpayResults, (QList<Result>{Result::success, Result::error}));
}

// Three scripts that give no end of their own: one closes its page from open(), one is answered
// with a 404, and one throws while it loads. Without a result for these the app would wait for a
// gateway that never answers.
TEST_F(CheckoutViewTest, AClosedPageOrAScriptThatDoesNotLoadIsAnError)
{
    struct Case {
        const char* name;
        QString path;
    };
    // window.close() runs as the tail of open(), so the page goes away from a checkout that had
    // already opened.
    server.on("GET", QStringLiteral("/gateway/closing.js"), script(razorpayStandIn("window.close();")));
    server.on("GET", QStringLiteral("/gateway/missing.js"), ts::FakeReply::text("not here", 404));
    server.on("GET", QStringLiteral("/gateway/broken.js"), script("throw new Error('broken');"));
    for (const Case& c :
         {Case{"closed", QStringLiteral("/gateway/closing.js")}, Case{"missing", QStringLiteral("/gateway/missing.js")},
          Case{"broken", QStringLiteral("/gateway/broken.js")}}) {
        SCOPED_TRACE(c.name);
        // openRazorpay() only adds to the list; without this the wait below would end at once on
        // the error of the case before.
        razorpayResults.clear();
        openRazorpay(c.path, {{"order_id", "order_1"}});
        EXPECT_TRUE(ts::waitFor([&] { return !razorpayResults.isEmpty(); }, kPageTimeout));
        EXPECT_EQ(razorpayResults, QList<Result>{Result::error});
    }
    // An address that is neither https nor a loopback one opens nothing.
    qputenv("LINDMAR_RAZORPAY_CHECKOUT_SCRIPT_URL", "http://checkout.example/v1/checkout.js");
    // Made by hand because the helper would put the loopback server's address in the variable. No
    // handler is set: the refusal comes as an exception out of open() itself, not as a result.
    razorpay = payments::makeRazorpayCheckout();
    EXPECT_THROW(razorpay->open({{"order_id", "order_1"}}, host), std::runtime_error);
}

TEST_F(CheckoutViewTest, BankPagesOpenInAnInAppWindowOtherSchemesAreRefusedAndOtherOriginsGetNoBridge)
{
    // Served by the same server as the checkout's page, so this is the same origin in a second
    // window; /foreign below is on the other server.
    server.on("GET", QStringLiteral("/bank"), webtest::html("<!doctype html><title>Bank page</title>"));
    // Both servers are on this machine and the port alone makes them two origins. The page takes
    // hold of the channel, reports a success that never happened and asks for the setup, then
    // shows what it was given behind "foreign:" in its title.
    bank.on("GET", QStringLiteral("/foreign"),
            webtest::html("<!doctype html><script>new QWebChannel(qt.webChannelTransport, function (channel) {"
                          "  channel.objects.checkout.report('success', '');"
                          "  channel.objects.checkout.setup(function (text) { document.title = 'foreign:' + text; });"
                          "});</script>"));
    openRazorpay(QStringLiteral("/gateway/razorpay.js"), {{"order_id", "order_1"}});
    ASSERT_TRUE(waitForTitle(QStringLiteral("razorpay open")));
    ASSERT_TRUE(addressBar()) << "the checkout has no address bar";
    EXPECT_FALSE(addressBar()->isVisible()) << "the gateway's own page needs no address";

    (void)evaluate(QStringLiteral("window.open('/bank'); 1"));
    QWebEngineView* window = nullptr;
    // The window appears before its page has loaded, so both are polled together. window is
    // assigned at each poll and afterwards holds the view whose title matched.
    EXPECT_TRUE(ts::waitFor(
        [&] {
            window = checkoutWindow();
            return window && window->title() == u"Bank page";
        },
        kPageTimeout));
    ASSERT_TRUE(window);
    // With one profile the bank's window has the same cookies as the checkout that opened it,
    // which a bank's step in a payment relies on.
    EXPECT_EQ(window->page()->profile(), view()->page()->profile()) << "the bank's window shares the checkout";
    // window() climbs from the web view to its top-level widget, since the address label sits
    // beside the view and not under it.
    const QLabel* windowAddress = window->window()->findChild<QLabel*>(QStringLiteral("checkoutAddress"));
    ASSERT_TRUE(windowAddress) << "the bank's window shows no address";
    EXPECT_EQ(windowAddress->text(), server.url(QStringLiteral("bank")).toString());

    (void)evaluate(QStringLiteral("location.href = 'upi://pay?pa=demo@bank'; 1"));
    // The page must neither follow the upi link nor pass it on: after the wait it is still on http
    // and nothing was recorded as opened outside.
    pause();
    EXPECT_EQ(view()->url().scheme(), u"http");
    EXPECT_TRUE(openedOutside.isEmpty());

    (void)evaluate(QStringLiteral("location.href = '") + bank.url(QStringLiteral("foreign")).toString() +
                   QStringLiteral("'; 1"));
    // The title is written only from the setup callback, so reaching it means the call was
    // answered, and the exact match means it was answered with an empty text. The report made just
    // before must have had no effect, which the empty result list shows.
    ASSERT_TRUE(waitForTitle(QStringLiteral("foreign:")));
    EXPECT_TRUE(razorpayResults.isEmpty()) << "a page of another origin reached the bridge";
    EXPECT_TRUE(addressBar()->isVisible()) << "another site's page shows its address";
    EXPECT_EQ(addressBar()->text(), bank.url(QStringLiteral("foreign")).toString());

    // The window goes with the checkout.
    const QPointer<QWebEngineView> kept(window);
    // The QPointer turns null when the view is deleted. It is read straight after reset() with no
    // event loop in between, so the window has to be deleted within the checkout's destruction,
    // not later.
    razorpay.reset();
    EXPECT_TRUE(kept.isNull());
}

TEST_F(CheckoutViewTest, OnlyHttpsAndLoopbackHttpLoadAndARefusedAddressOpensNoWindow)
{
    // Plain http to a name stands for a foreign host over http: its requests
    // would reach this server.
    const QString clear = QStringLiteral("http://localhost:%1/").arg(server.port());
    // These routes do answer, so a request that got through would be recorded and would turn a
    // page's title into "loaded", instead of failing unnoticed.
    for (const char* path : {"/framed", "/popup", "/top"})
        server.on("GET", QString::fromLatin1(path), webtest::html("<!doctype html><title>loaded</title>"));
    bank.on("GET", QStringLiteral("/framed"), webtest::html("<!doctype html><title>framed</title>"));
    openRazorpay(QStringLiteral("/gateway/razorpay.js"), {{"order_id", "order_1"}});
    ASSERT_TRUE(waitForTitle(QStringLiteral("razorpay open")));
    const QUrl gatewayPage = view()->url();

    // One address of each kind: http to a name that is no loopback address, a local file, inline
    // data, a page from the app's own resources and the app's own scheme.
    const QStringList refused{clear + QStringLiteral("top"), QStringLiteral("file:///etc/hostname"),
                              QStringLiteral("data:text/html,<title>data</title>"),
                              QStringLiteral("qrc:/checkout-pages/gateway_checkout.html"),
                              QStringLiteral("lindmar://live/1")};
    // Each address is tried in three ways: as a move of the page itself, as a new window, and as a
    // blank window sent there afterwards, where there is no address to judge at the time of
    // opening. The braces around the last script keep its const in a block, so the same page can
    // run it again for the next address.
    for (const QString& address : refused) {
        SCOPED_TRACE(address.toStdString());
        (void)evaluate(QStringLiteral("location.href = '%1'; 1").arg(address));
        (void)evaluate(QStringLiteral("window.open('%1'); 1").arg(address));
        (void)evaluate(QStringLiteral("{ const blank = window.open(''); blank.location.href = '%1'; } 1").arg(address));
        pause();
        EXPECT_EQ(view()->url(), gatewayPage);
        EXPECT_EQ(view()->title(), u"razorpay open");
        // A window may be made before its address is known, so what counts is that none remains,
        // and it is given time to go.
        EXPECT_TRUE(ts::waitFor([&] { return checkoutWindow() == nullptr; })) << "a window stayed open";
    }
    (void)evaluate(QStringLiteral("const frame = document.createElement('iframe'); frame.src = '%1framed';"
                                  "document.body.append(frame); 1")
                       .arg(clear));
    (void)evaluate(QStringLiteral("const other = document.createElement('iframe'); other.src = '%1';"
                                  "document.body.append(other); 1")
                       .arg(bank.url(QStringLiteral("framed")).toString()));
    // Both frames are in the page by now, the refused one added first. The request reaching bank
    // proves that this page can load frames at all, so the empty lists checked below come from the
    // refusal.
    EXPECT_TRUE(ts::waitFor([&] { return bank.requestsTo(u"/framed").size() == 1; }, kPageTimeout));
    pause();
    for (const char* path : {"/framed", "/popup", "/top"})
        EXPECT_TRUE(server.requestsTo(QString::fromLatin1(path)).isEmpty()) << path;
    EXPECT_TRUE(openedOutside.isEmpty());
    EXPECT_TRUE(razorpayResults.isEmpty());
}

// The app starts order CF_1 both times and only the script differs. The result depends on the id
// in the return address, not merely on the page having returned.
TEST_F(CheckoutViewTest, CashfreeReturnsToTheReservedAddressForItsOwnOrderOnly)
{
    server.on("GET", QStringLiteral("/gateway/cashfree.js"), script(cashfreeStandIn("CF_1")));
    server.on("GET", QStringLiteral("/gateway/cashfree-other.js"), script(cashfreeStandIn("CF_9")));
    startCashfree(QStringLiteral("/gateway/cashfree.js"), QStringLiteral("CF_1"));
    EXPECT_TRUE(ts::waitFor([&] { return !cashfreeResults.isEmpty(); }, kPageTimeout));
    // The script goes to the payment page with order=CF_1, that page returns with CF_1 in place of
    // {order_id}, and the id equals the one started, so the order is paid.
    EXPECT_EQ(cashfreeResults, QStringList{QStringLiteral("paid CF_1")});
    EXPECT_TRUE(host->findChild<QWidget*>(QStringLiteral("cashfreeCheckoutBar")));
    EXPECT_EQ(server.requestsTo(u"/cashfree/pay").size(), 1);

    cashfreeResults.clear();
    startCashfree(QStringLiteral("/gateway/cashfree-other.js"), QStringLiteral("CF_1"));
    EXPECT_TRUE(ts::waitFor([&] { return !cashfreeResults.isEmpty(); }, kPageTimeout));
    // The page came back for CF_9. That is a failure, and the callback names CF_1, the order the
    // app asked for, rather than the one returned.
    EXPECT_EQ(cashfreeResults, QStringList{QStringLiteral("failed CF_1")});

    // Its page under the theme's bar, whose back arrow leaves the checkout.
    server.on("GET", QStringLiteral("/gateway/cashfree-open.js"),
              script("window.Cashfree = function () { return { checkout: function () {"
                     "  document.body.insertAdjacentHTML('beforeend', '<h2 style=\"font-family:sans-serif;"
                     "text-align:center\">Stand-in Cashfree</h2>');"
                     "  document.title = 'cashfree open';"
                     "  return new Promise(function () {}); } }; };"));
    cashfreeResults.clear();
    // This script sets a title and goes nowhere, so the checkout stays open until the app's side
    // ends it.
    startCashfree(QStringLiteral("/gateway/cashfree-open.js"), QStringLiteral("CF_1"));
    ASSERT_TRUE(waitForTitle(QStringLiteral("cashfree open")));
    capture(QStringLiteral("checkout-cashfree-page"));
    // Found by type alone, so the test depends on the back arrow being the first tool button under
    // host.
    auto* back = host->findChild<QToolButton*>();
    ASSERT_TRUE(back);
    back->click();
    // Checked without a wait: the failure has to be reported within the click.
    EXPECT_EQ(cashfreeResults, QStringList{QStringLiteral("failed CF_1")});
}

TEST_F(CheckoutViewTest, TheReturnAddressMatchesOnItsSchemeHostPortAndPath)
{
    // Names under .invalid resolve nowhere, so a return can be known only by its address and never
    // by a page loaded from it.
    const QUrl reserved(QStringLiteral("https://lindmar.invalid/payments/cashfree-return"));
    struct Case {
        const char* target;
        std::optional<QString> orderId;
    };
    // Three answers are told apart: no value for an address that is not the reserved one, an empty
    // id for a return without order_id, and the decoded id otherwise, so CF%201 gives "CF 1". The
    // host matches in any case, while http, port 8443, another path or another host is no match.
    const Case cases[] = {
        {"https://lindmar.invalid/payments/cashfree-return?order_id=CF_1", QStringLiteral("CF_1")},
        {"https://LINDMAR.invalid/payments/cashfree-return?order_id=CF%201", QStringLiteral("CF 1")},
        {"https://lindmar.invalid/payments/cashfree-return", QString()},
        {"http://lindmar.invalid/payments/cashfree-return?order_id=CF_1", std::nullopt},
        {"https://lindmar.invalid:8443/payments/cashfree-return?order_id=CF_1", std::nullopt},
        {"https://lindmar.invalid/payments/other?order_id=CF_1", std::nullopt},
        {"https://evil.example/payments/cashfree-return?order_id=CF_1", std::nullopt},
    };
    // The comparison is between optionals, so an empty id and no value are different results here.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        EXPECT_EQ(returnedOrderId(QUrl(QString::fromLatin1(c.target)), reserved), c.orderId);
    }
}

TEST_F(CheckoutViewTest, TheBusyPageShowsUntilTheGatewaysScriptHasLoaded)
{
    // The three seconds leave room for the one-second wait and the capture below while the script
    // is still on its way.
    server.on("GET", QStringLiteral("/gateway/slow.js"), script(razorpayStandIn(), 3000ms));
    openRazorpay(QStringLiteral("/gateway/slow.js"), {{"order_id", "order_1"}, {"currency", "INR"}, {"amount", "499"}});
    ASSERT_TRUE(waitForTitle(QStringLiteral("Checkout")));
    // The page's first frame, not only its load.
    (void)ts::waitFor([] { return false; }, 1000ms);
    capture(QStringLiteral("checkout-busy-page"));
    // The element itself is looked for, not the title, so the check also shows that the busy
    // content is gone from the document once the gateway has opened.
    EXPECT_EQ(evaluate(QStringLiteral("String(!!document.getElementById('busy'))")), u"true");
    ASSERT_TRUE(waitForTitle(QStringLiteral("razorpay open")));
    EXPECT_EQ(evaluate(QStringLiteral("String(!!document.getElementById('busy'))")), u"false");
}

} // namespace
