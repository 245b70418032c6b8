// Webinars: the service's player page in the webinar screen, on loopback
// pages under the test display: the first webinar message of the page's own
// origin tells the student and closes the screen; other types, other
// origins' frames and later messages change nothing; the cover leaves 3
// seconds after the first finished load on the toolkit clock; capture for
// the page's own origin only.

#include "app/screens/webinar/webinar.h"
#include "app/ui/common_app_bar.h"
#include "tests/app/web/web_page_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/widget_lookup.h"

#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>

namespace {

using namespace std::chrono_literals;
using webtest::html;
using webtest::kPageTimeout;

class WebinarTest : public webtest::WebPageTest {
protected:
    void SetUp() override
    {
        server.on("GET", "/webinar", html("<!doctype html><title>Webinar</title><body>Webinar</body>"));
        (void)app.navigator().push(tk::pageRoute(new QWidget));
    }

    // The same loopback server under another host name: another origin.
    [[nodiscard]] QByteArray foreignUrl(const QByteArray& path) const
    {
        return "http://localhost:" + QByteArray::number(server.port()) + path;
    }

    // Pushes the screen on `path` and waits for its page's title.
    Webinar* openWebinar(const QString& path, const QString& title = QStringLiteral("Webinar"))
    {
        auto* screen = new Webinar(server.url(path).toString());
        (void)app.navigator().push(tk::pageRoute(screen));
        EXPECT_TRUE(ts::waitFor([&] { return screen->webView() && pageOf(screen)->title() == title; }, kPageTimeout));
        return screen;
    }

    [[nodiscard]] static QWebEnginePage* pageOf(Webinar* screen)
    {
        return qobject_cast<QWebEngineView*>(screen->webView())->page();
    }

    static void run(Webinar* screen, const QString& script) { pageOf(screen)->runJavaScript(script); }

    [[nodiscard]] bool closes(const QPointer<Webinar>& screen)
    {
        return ts::waitFor([&] { return !screen || app.navigator().routes().size() == 1; }, kPageTimeout);
    }

    [[nodiscard]] bool shows(const QString& text) const
    {
        return ts::waitFor([&] { return ts::showsText(&app.window(), text); });
    }
};

TEST_F(WebinarTest, EachMessageTellsTheStudentItsTextAndClosesTheScreen)
{
    const struct {
        const char* posted;
        const char* shown;
    } cases[] = {
        {"{type: 'webinar-ended'}", "The live session has ended."},
        {"{type: 'webinar-user-left', by: 'host'}", "You have left the webinar."},
        {"{type: 'webinar-user-kicked'}", "You have been removed from the webinar."},
        {"{type: 'webinar-tab-duplicate'}", "This webinar is already open in another tab."},
    };
    for (const auto& row : cases) {
        const QPointer<Webinar> screen = openWebinar(QStringLiteral("/webinar"));
        run(screen, QStringLiteral("window.postMessage(%1, '*')").arg(QString::fromUtf8(row.posted)));
        EXPECT_TRUE(closes(screen)) << row.posted;
        EXPECT_TRUE(shows(QString::fromUtf8(row.shown))) << row.posted;
    }
}

// What the bridge is handed without a text type (a page calling it itself)
// ends with the default text.
TEST_F(WebinarTest, AMessageTheBridgeCannotReadEndsTheSession)
{
    const QPointer<Webinar> screen = openWebinar(QStringLiteral("/webinar"));
    run(screen, QStringLiteral("new QWebChannel(qt.webChannelTransport, function (channel) {"
                               "  channel.objects.webinarMessage.receive(42); })"));
    EXPECT_TRUE(closes(screen));
    EXPECT_TRUE(shows(QStringLiteral("The live session has ended.")));
}

// Another type, a message from a frame of another origin, and anything after
// the first message are left alone.
TEST_F(WebinarTest, OnlyTheFirstMessageOfThePagesOwnOriginActs)
{
    server.on("GET", "/framed",
              html(R"(<!doctype html><title>Framed</title><iframe src=")" + foreignUrl("/foreign") + R"("></iframe>)"));
    server.on("GET", "/foreign", html(R"(<!doctype html><script>
parent.postMessage({type: 'webinar-ended'}, '*');
parent.postMessage({type: 'webinar-user-kicked'}, '*');
</script>)"));
    const QPointer<Webinar> screen = openWebinar(QStringLiteral("/framed"), QStringLiteral("Framed"));
    run(screen, QStringLiteral("window.postMessage({type: 'webinar-poll'}, '*');"
                               "window.postMessage('webinar-ended', '*');"));
    (void)ts::waitFor([] { return false; }, 1500ms);
    EXPECT_TRUE(screen) << "a message of another type or origin closed the screen";
    EXPECT_EQ(app.navigator().routes().size(), 2U);

    run(screen, QStringLiteral("window.postMessage({type: 'webinar-user-left'}, '*');"
                               "window.postMessage({type: 'webinar-tab-duplicate'}, '*');"));
    EXPECT_TRUE(closes(screen));
    EXPECT_TRUE(shows(QStringLiteral("You have left the webinar.")));
    (void)ts::waitFor([] { return false; }, 300ms);
    EXPECT_FALSE(ts::showsText(&app.window(), QStringLiteral("This webinar is already open in another tab.")));
    EXPECT_EQ(app.navigator().routes().size(), 1U) << "a later message closed another page";
}

// The cover goes 3 seconds after the first finished load; a page that does
// not load, or a service silent for 10 seconds, leaves the failure's text
// on it, and back still leaves.
TEST_F(WebinarTest, TheCoverLeavesThreeSecondsAfterTheLoadAndAFailedLoadSaysSo)
{
    ts::FakeClock clock;
    Webinar* screen = openWebinar(QStringLiteral("/webinar"));
    // The load finishes just after the title comes.
    (void)ts::waitFor([] { return false; }, 500ms);
    auto* cover = screen->findChild<QWidget*>(QStringLiteral("webinarCover"));
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->isVisible());
    capture(QStringLiteral("webinar-cover"));
    clock.advance(2900ms);
    EXPECT_TRUE(screen->isLoading());
    clock.advance(200ms);
    EXPECT_FALSE(screen->isLoading());
    EXPECT_FALSE(cover->isVisible());
    capture(QStringLiteral("webinar-page"));
    app.navigator().back();

    server.on("GET", "/gone", ts::FakeReply::drop());
    const QPointer<Webinar> failed = new Webinar(server.url(QStringLiteral("/gone")).toString());
    (void)app.navigator().push(tk::pageRoute(failed.data()));
    QSignalSpy finished(pageOf(failed), &QWebEnginePage::loadFinished);
    ASSERT_TRUE(ts::waitFor([&] { return !finished.isEmpty(); }, kPageTimeout));
    EXPECT_FALSE(finished.first().first().toBool());
    clock.advance(5s);
    EXPECT_TRUE(failed->isLoading());
    EXPECT_TRUE(shows(Webinar::kPageFailure)) << "a failed load spins on";
    app.navigator().back();
    EXPECT_TRUE(closes(failed));

    server.on("GET", "/silent", ts::FakeReply::noAnswer());
    const QPointer<Webinar> silent = new Webinar(server.url(QStringLiteral("/silent")).toString());
    (void)app.navigator().push(tk::pageRoute(silent.data()));
    (void)ts::waitFor([] { return false; }, 300ms);
    clock.advance(9900ms);
    EXPECT_FALSE(ts::showsText(&app.window(), Webinar::kPageFailure));
    clock.advance(100ms);
    EXPECT_TRUE(shows(Webinar::kPageFailure)) << "a silent service spins on";
    app.navigator().back();
    EXPECT_TRUE(closes(silent));
}

// The page's own full screen fills the window and hides the app bar, and
// back leaves it first; once the page has gone to another origin, its
// requests are refused. A request needs a real press in the page, so the
// clicks go to the view's input widget.
TEST_F(WebinarTest, ThePagesOwnFullScreenFillsTheWindowAndBackLeavesIt)
{
    const QByteArray page = R"html(<!doctype html><title>normal</title><body style="margin: 0">
        <button style="width: 100%; height: 100vh" onclick="document.documentElement.requestFullscreen()">Full
        screen</button><script>document.onfullscreenchange = function () {
        document.title = document.fullscreenElement ? 'full' : 'normal'; };</script>)html";
    server.on("GET", "/full-screen", html(page));
    ts::FakeClock clock;
    Webinar* screen = openWebinar(QStringLiteral("/full-screen"), QStringLiteral("normal"));
    auto* appBar = screen->findChild<CommonAppBar*>();
    ASSERT_NE(appBar, nullptr);
    QWidget* input = screen->webView()->focusProxy();
    ASSERT_NE(input, nullptr);
    const auto title = [&] { return pageOf(screen)->title(); };

    // The page takes presses once it has been laid out at the view's size.
    (void)ts::waitFor([] { return false; }, 1s);
    clock.advance(3s);
    QTest::mouseClick(input, Qt::LeftButton, {}, input->rect().center());
    ASSERT_TRUE(ts::waitFor([&] { return title() == u"full"; }, kPageTimeout));
    EXPECT_TRUE(ts::waitFor([&] { return app.window().isFullScreen(); }));
    EXPECT_FALSE(appBar->isVisible());
    capture(QStringLiteral("webinar-full-screen"));

    app.navigator().back();
    ASSERT_TRUE(ts::waitFor([&] { return title() == u"normal"; }, kPageTimeout));
    EXPECT_TRUE(ts::waitFor([&] { return !app.window().isFullScreen(); }));
    EXPECT_TRUE(appBar->isVisible());
    ASSERT_EQ(app.navigator().routes().size(), 2U) << "back in full screen left the webinar";

    run(screen, QStringLiteral("location.href = '%1'").arg(QString::fromUtf8(foreignUrl("/full-screen"))));
    ASSERT_TRUE(ts::waitFor([&] { return pageOf(screen)->url().host() == u"localhost" && title() == u"normal"; },
                            kPageTimeout));
    (void)ts::waitFor([] { return false; }, 1s);
    QTest::mouseClick(screen->webView()->focusProxy(), Qt::LeftButton, {}, input->rect().center());
    (void)ts::waitFor([] { return false; }, 1500ms);
    EXPECT_FALSE(app.window().isFullScreen()) << "a page of another origin took the window";
    EXPECT_TRUE(appBar->isVisible());
}

// Capture for the page's own origin only: a frame of another origin is
// refused.
TEST_F(WebinarTest, CaptureIsTheOwnOriginsOnly)
{
    const QByteArray ask = "navigator.mediaDevices.getUserMedia({audio: true, video: true})";
    server.on("GET", "/media",
              html(R"html(<!doctype html><iframe allow="camera; microphone" src=")html" + foreignUrl("/foreign-media") +
                   R"html("></iframe><script>
var results = {};
function report(who, outcome) {
    results[who] = outcome;
    if (results.page && results.frame)
        document.title = 'page=' + results.page + ' frame=' + results.frame;
}
window.addEventListener('message', function (event) {
    if (typeof event.data === 'string')
        report('frame', event.data);
});
)html" + ask + R"html(.then(function () { report('page', 'granted'); }, function (e) { report('page', e.name); });
</script>)html"));
    server.on("GET", "/foreign-media",
              html(R"html(<!doctype html><script>)html" + ask +
                   R"html(.then(function () { parent.postMessage('granted', '*'); },
                     function (e) { parent.postMessage(e.name, '*'); });</script>)html"));
    Webinar* screen = openWebinar(QStringLiteral("/media"), QStringLiteral("page=granted frame=NotAllowedError"));
    EXPECT_EQ(pageOf(screen)->title(), QStringLiteral("page=granted frame=NotAllowedError"));
}

} // namespace
