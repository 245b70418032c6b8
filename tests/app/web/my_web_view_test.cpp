/*
 * Runs the app's web screen on pages from a loopback server, and checks the rules that need no
 * page by calling the deciding functions with tables of addresses. A page test registers its
 * replies, opens a MyWebView, and waits for a title set by the page or for a request the server
 * recorded. The replies have to be registered first, because opening starts the load. A second
 * origin is had by calling the same server localhost. Links that leave the screen are read from
 * openedOutside.
 */
#include "app/config/default_config.h"
#include "app/config/flavor_config.h"
#include "app/models/configuration/configuration_model.h"
#include "app/ui/common_app_bar.h"
#include "app/ui/loading.h"
#include "app/web/web_library.h"
#include "app/web/web_page_policy.h"
#include "tests/app/web/web_page_fixture.h"

#include <QAuthenticator>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineProfile>

#include <memory>

namespace {

using webtest::html;
using webtest::kPageTimeout;
using Feature = QWebEnginePage::Feature;

class MyWebViewTest : public webtest::WebPageTest {
protected:
    // The same loopback server under another host name: another origin.
    [[nodiscard]] QByteArray foreignUrl(const QByteArray& path) const
    {
        // Origins are compared by host name and not by the address behind it, so one server can
        // play both sides and its records show the requests of both. The result is a byte array
        // because it is pasted into the pages' HTML.
        return "http://localhost:" + QByteArray::number(server.port()) + path;
    }
};

TEST_F(MyWebViewTest, TheAppsHeadersGoWithTheLoadOfTheAddressOnly)
{
    // The configuration is one object for the whole process, so what is set here would reach later
    // tests too; both values are taken out again once the page has loaded.
    FlavorConfig& config = FlavorConfig::instance();
    ConfigurationModel configuration;
    configuration.basicRemoteConfig.PLAYER_REFERAL_CODE = QStringLiteral("http://player.lindmar.test/");
    config.remoteAppConfig = configuration;
    config.customRequestHeaderForOpeningLinks =
        QMap<QString, QString>{{QStringLiteral("X-Client"), QStringLiteral("lindmar")}};
    // One image from the page's own origin and one from the other, to show that the app's headers
    // go with neither. The images need not exist, since only their requests are looked at.
    server.on("GET", "/page",
              html("<!doctype html><img src=\"/own.png\"><img src=\"" + foreignUrl("/foreign.png") + "\">"));
    MyWebView* screen = open({.url = server.url(QStringLiteral("/page")).toString()});
    ASSERT_TRUE(ts::waitFor(
        [&] { return !server.requestsTo(u"/own.png").isEmpty() && !server.requestsTo(u"/foreign.png").isEmpty(); },
        kPageTimeout));
    EXPECT_TRUE(ts::waitFor([&] { return !screen->isLoading(); }, kPageTimeout));
    config.remoteAppConfig.reset();
    config.customRequestHeaderForOpeningLinks.reset();

    const ts::RecordedRequest page = server.requestsTo(u"/page").front();
    EXPECT_EQ(page.header("Referer"), "http://player.lindmar.test/");
    EXPECT_EQ(page.header("X-Client"), "lindmar");
    // What the page loads itself goes out as the engine has it.
    for (const QString& path : {QStringLiteral("/own.png"), QStringLiteral("/foreign.png")}) {
        SCOPED_TRACE(path.toStdString());
        const ts::RecordedRequest request = server.requestsTo(path).front();
        // Compared with the app's value rather than with an empty one, because the engine may send
        // a Referer of its own that names the page.
        EXPECT_NE(request.header("Referer"), "http://player.lindmar.test/");
        EXPECT_TRUE(request.header("X-Client").isEmpty());
    }
}

TEST_F(MyWebViewTest, TheRefererTakesTheFormTheEngineLetsThrough)
{
    struct Case {
        const char* referrer;
        const char* target;
        std::optional<QByteArray> sent;
    };
    const Case cases[] = {
        {"https://player.lindmar.invalid/", "https://videos.example/embed/7", "https://player.lindmar.invalid/"},
        {"https://player.example/embed?v=7#t", "https://player.example/watch", "https://player.example/embed?v=7"},
        {"https://player.example/embed?v=7", "https://videos.example/", "https://player.example/"},
        {"http://player.example:8080/embed", "https://videos.example/", "http://player.example:8080/"},
        {"https://player.lindmar.invalid/", "http://127.0.0.1:8080/page", std::nullopt},
        {"lindmar", "https://videos.example/", std::nullopt},
        {"", "https://videos.example/", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.referrer) + " to " + c.target);
        EXPECT_EQ(refererFor(QUrl(QString::fromLatin1(c.referrer)), QUrl(QString::fromLatin1(c.target))), c.sent);
    }
}

TEST_F(MyWebViewTest, CaptureIsGrantedToThePagesOwnOriginAndDeniedToAFrameOfAnother)
{
    const QByteArray ask = "navigator.mediaDevices.getUserMedia({audio: true, video: true})";
    // The allow attribute passes camera and microphone on to the frame. Without it the engine
    // would turn the frame down by itself and the screen's decision would not be tested. The title
    // is set only when both outcomes are in, whichever comes first.
    server.on("GET", "/capture",
              html(R"(<!doctype html><iframe allow="camera; microphone" src=")" + foreignUrl("/frame") +
                   R"("></iframe><script>
var results = {};
function report(who, outcome) {
    results[who] = outcome;
    if (results.page && results.frame)
        document.title = 'page=' + results.page + ' frame=' + results.frame;
}
window.addEventListener('message', function (event) { report('frame', event.data); });
)" + ask + R"(.then(function () { report('page', 'granted'); }, function (e) { report('page', e.name); });
</script>)"));
    // A frame of another origin cannot touch its parent's document, so it sends its outcome as a
    // message and the page writes the title.
    server.on("GET", "/frame", html("<!doctype html><script>" + ask + R"(
    .then(function () { parent.postMessage('granted', '*'); }, function (e) { parent.postMessage(e.name, '*'); });
</script>)"));

    MyWebView* screen = open({.url = server.url(QStringLiteral("/capture")).toString()});
    QSignalSpy requests(pageOf(screen), &QWebEnginePage::featurePermissionRequested);
    EXPECT_TRUE(waitForTitle(screen, QStringLiteral("page=granted frame=NotAllowedError")))
        << pageOf(screen)->title().toStdString();
    // The origins of the requests are gathered to show that the frame's refusal was the screen's
    // answer to a request, not the engine's own.
    QStringList origins;
    for (const QList<QVariant>& request : requests)
        origins.append(request.at(0).toUrl().host());
    EXPECT_TRUE(origins.contains(QStringLiteral("localhost"))) << "the frame's request reached the page";
}

TEST_F(MyWebViewTest, OnlyCaptureFeaturesOfTheOpenedOriginAreGranted)
{
    const QUrl opened(QStringLiteral("https://meet.example.com/room/42"));
    struct Case {
        const char* shown;
        const char* origin;
        Feature feature;
        bool granted;
    };
    // Granted only if the page shown and the origin asking both have the opened page's origin and
    // the feature is microphone or camera. The path does not matter, ":443" is the default port of
    // https and equals none, and the host's case is ignored; http or port 8443 makes another
    // origin. Screen capture is refused even to the opened origin.
    const Case cases[] = {
        {"https://meet.example.com/room/42", "https://meet.example.com", Feature::MediaAudioCapture, true},
        {"https://meet.example.com/room/42", "https://meet.example.com", Feature::MediaVideoCapture, true},
        {"https://meet.example.com/lobby", "https://meet.example.com:443", Feature::MediaAudioVideoCapture, true},
        {"https://meet.example.com/room/42", "https://MEET.example.com", Feature::MediaAudioVideoCapture, true},
        {"https://meet.example.com/room/42", "https://ads.example.net", Feature::MediaAudioVideoCapture, false},
        {"https://meet.example.com/room/42", "http://meet.example.com", Feature::MediaAudioCapture, false},
        {"https://meet.example.com/room/42", "https://meet.example.com:8443", Feature::MediaVideoCapture, false},
        // A site the user reached by a link, asking for itself or framing
        // the opened origin.
        {"https://chat.example.net/", "https://chat.example.net", Feature::MediaAudioVideoCapture, false},
        {"https://chat.example.net/", "https://meet.example.com", Feature::MediaAudioCapture, false},
        {"https://meet.example.com/room/42", "https://meet.example.com", Feature::Geolocation, false},
        {"https://meet.example.com/room/42", "https://meet.example.com", Feature::Notifications, false},
        {"https://meet.example.com/room/42", "https://meet.example.com", Feature::DesktopVideoCapture, false},
        {"https://meet.example.com/room/42", "https://meet.example.com", Feature::DesktopAudioVideoCapture, false},
        {"https://meet.example.com/room/42", "https://meet.example.com", Feature::MouseLock, false},
    };
    for (const Case& c : cases) {
        // The feature goes into the trace as its number, since several rows differ in nothing
        // else.
        SCOPED_TRACE(std::string(c.shown) + " asked by " + c.origin + " for " + std::to_string(int(c.feature)));
        EXPECT_EQ(
            grantsFeature(opened, QUrl(QString::fromLatin1(c.shown)), QUrl(QString::fromLatin1(c.origin)), c.feature),
            c.granted);
    }
    // Three empty addresses are equal to one another, so comparing them alone would grant this.
    EXPECT_FALSE(grantsFeature(QUrl(), QUrl(), QUrl(), Feature::MediaAudioCapture)) << "no page, no origin";
}

TEST_F(MyWebViewTest, ASiteReachedByALinkGetsNoCapture)
{
    const QByteArray ask = "navigator.mediaDevices.getUserMedia({audio: true, video: true})";
    // The opened page asks first and is granted, so the refusal after the link cannot come from a
    // missing device or from a screen that denies everybody.
    server.on("GET", "/meeting",
              html(R"(<!doctype html><a id="away" href=")" + foreignUrl("/elsewhere") + R"(">Elsewhere</a><script>)" +
                   ask + R"(
    .then(function () { document.title = 'meeting granted'; }, function (e) { document.title = e.name; });
</script>)"));
    server.on("GET", "/elsewhere", html("<!doctype html><script>" + ask + R"(
    .then(function () { document.title = 'elsewhere granted'; }, function (e) { document.title = 'elsewhere ' + e.name; });
</script>)"));

    MyWebView* screen = open({.url = server.url(QStringLiteral("/meeting")).toString()});
    ASSERT_TRUE(waitForTitle(screen, QStringLiteral("meeting granted"))) << pageOf(screen)->title().toStdString();
    // The link is followed in the same page, so the screen is still the one opened for the first
    // origin when the second asks.
    pageOf(screen)->runJavaScript(QStringLiteral("document.getElementById('away').click();"));
    EXPECT_TRUE(waitForTitle(screen, QStringLiteral("elsewhere NotAllowedError")))
        << pageOf(screen)->title().toStdString();
    // Confirms that the refusal was read on the other site and not on a page that never left.
    EXPECT_EQ(pageOf(screen)->url().host(), QStringLiteral("localhost"));
}

TEST_F(MyWebViewTest, HttpAuthenticationIsCancelledAndNoCredentialsAreSent)
{
    // A 401 together with a WWW-Authenticate header is what makes the engine ask for credentials;
    // the status alone would only show the page.
    ts::FakeReply challenge = html("<!doctype html><title>Denied</title>", 401);
    challenge.headers.emplaceBack("WWW-Authenticate", "Basic realm=\"Lindmar\"");
    server.on("GET", "/secret", challenge);

    MyWebView* screen = open({.url = server.url(QStringLiteral("/secret")).toString()});
    QSignalSpy asked(pageOf(screen), &QWebEnginePage::authenticationRequired);
    // The signal shows that the challenge reached the page, and isLoading() turning false shows
    // that cancelling it ended the load instead of leaving it open.
    ASSERT_TRUE(ts::waitFor([&] { return !asked.isEmpty() && !screen->isLoading(); }, kPageTimeout));
    const QList<ts::RecordedRequest> requests = server.requestsTo(u"/secret");
    ASSERT_FALSE(requests.isEmpty());
    // Covers a repeated request as well, in case the engine asks again after the challenge.
    for (const ts::RecordedRequest& request : requests)
        EXPECT_TRUE(request.header("Authorization").isEmpty());
    EXPECT_FALSE(screen->findChild<Loading*>()->isVisible());
}

TEST_F(MyWebViewTest, WebAddressesLoadInThePageAndEveryOtherSchemeGoesOutside)
{
    using enum NavigationDecision;
    // Only http and https, in any case, stay in the page, and an empty address does too. The rest
    // is decided as outside, even file, about and data. This is the decision alone: a link tried
    // without a user's tap still reaches nothing, as the next test shows.
    const std::pair<const char*, NavigationDecision> cases[] = {
        {"https://lindmar.example/blog", load},
        {"http://lindmar.example/blog", load},
        {"HTTPS://LINDMAR.EXAMPLE/CERTIFICATE.PDF", load},
        {"", load},
        {"tel:+911234567890", openOutside},
        {"mailto:help@lindmar.example", openOutside},
        {"whatsapp://send?phone=911234567890", openOutside},
        {"intent://scan/#Intent;scheme=zxing;end", openOutside},
        {"file:///etc/passwd", openOutside},
        {"about:blank", openOutside},
        {"data:text/html,hello", openOutside},
    };
    for (const auto& [address, decision] : cases) {
        SCOPED_TRACE(address);
        EXPECT_EQ(decideNavigation(QUrl(QString::fromLatin1(address))), decision);
    }
}

TEST_F(MyWebViewTest, ATappedTelLinkGoesToTheDesktopAndACapitalisedNewWindowLoadsInside)
{
    // The page tries the link from its script first: without a user's tap
    // the engine launches nothing.
    server.on("GET", "/links", html(R"(<!doctype html>
<a id="call" href="tel:+911234567890" style="display: block; height: 200px">Call</a>
<script>window.onload = function () { document.getElementById('call').click(); document.title = 'Links'; };</script>)"));
    server.on("GET", "/next", html("<!doctype html><title>Next</title>"));
    MyWebView* screen = open({.url = server.url(QStringLiteral("/links")).toString()});
    ASSERT_TRUE(waitForTitle(screen, QStringLiteral("Links")));
    (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_TRUE(openedOutside.isEmpty());

    // The link is a block 200 pixels high at the top of the page, so this point lies on it.
    QTest::mouseClick(screen->webView()->focusProxy(), Qt::LeftButton, {}, QPoint(40, 40));
    ASSERT_TRUE(ts::waitFor([&] { return !openedOutside.isEmpty(); }, kPageTimeout));
    EXPECT_EQ(openedOutside, QList<QUrl>{QUrl(QStringLiteral("tel:+911234567890"))});
    EXPECT_EQ(pageOf(screen)->url().path(), QStringLiteral("/links"));

    // The scheme is in capitals, so a comparison that minds the case would send this address to
    // the desktop instead of loading it.
    const QString next = QStringLiteral("HTTP://127.0.0.1:%1/next").arg(server.port());
    // A new window's address loads in this page.
    pageOf(screen)->runJavaScript(QStringLiteral("window.open('%1', '_blank');").arg(next));
    EXPECT_TRUE(waitForTitle(screen, QStringLiteral("Next")));
    // Still the one tel link from before: the new window's address was loaded here and not handed
    // out as well.
    EXPECT_EQ(openedOutside.size(), 1);
}

TEST_F(MyWebViewTest, OneUserActionHandsAtMostOneOutsideLinkToTheDesktop)
{
    // Each click tries three allowed outside links, two of them later, while
    // the engine still counts the page as just clicked.
    server.on("GET", "/dialler", html(R"(<!doctype html>
<div id="area" style="height: 300px">Call us</div>
<script>
window.onload = function () { document.title = 'Dialler'; };
var clicks = 0;
document.getElementById('area').addEventListener('click', function () {
    var click = ++clicks;
    location.href = 'tel:+911234567890';
    setTimeout(function () { location.href = 'mailto:help@lindmar.example'; }, 200);
    setTimeout(function () { location.href = 'tel:+919876543210'; }, 400);
    setTimeout(function () { document.title = 'Tried ' + click; }, 800);
});
</script>)"));
    MyWebView* screen = open({.url = server.url(QStringLiteral("/dialler")).toString()});
    ASSERT_TRUE(waitForTitle(screen, QStringLiteral("Dialler")));
    const QList<QUrl> first{QUrl(QStringLiteral("tel:+911234567890"))};

    // A click the engine takes before it draws the page is lost; it is
    // tried again until the page has it.
    const auto clickUntil = [&](const QString& title) {
        // The title carries the number of clicks the page itself has counted, so a lost click
        // leaves the number as it was and can be repeated without skipping one. It is set 800 ms
        // after a click, when the tries at 200 and 400 ms are over.
        for (int attempt = 0; attempt < 5; ++attempt) {
            QTest::mouseClick(screen->webView()->focusProxy(), Qt::LeftButton, {}, QPoint(40, 40));
            if (ts::waitFor([&] { return pageOf(screen)->title() == title; }, std::chrono::seconds(5)))
                return true;
        }
        return false;
    };
    ASSERT_TRUE(clickUntil(QStringLiteral("Tried 1")));
    (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(300));
    // Of the three links tried, the one set within the click itself went out; the mailto link and
    // the second number did not.
    EXPECT_EQ(openedOutside, first);

    // The next click lets one more out.
    ASSERT_TRUE(clickUntil(QStringLiteral("Tried 2")));
    (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(300));
    // The second click runs the same script, so its first link is the same number again: two
    // entries, one for each click.
    EXPECT_EQ(openedOutside, first + first);
    EXPECT_EQ(pageOf(screen)->url().path(), QStringLiteral("/dialler"));
}

TEST_F(MyWebViewTest, ClearingTheWebProfileForgetsThePagesCookies)
{
    // The cookie comes from the login reply and is valid for every path, so a later request for
    // /account would carry it.
    ts::FakeReply login = html("<!doctype html><title>Signed in</title>");
    login.headers.emplaceBack("Set-Cookie", "session=abc; Path=/");
    server.on("GET", "/login", login);
    server.on("GET", "/account", html("<!doctype html><title>Account</title>"));
    // Nothing of the pages is written to disk.
    ASSERT_TRUE(QWebEngineProfile::defaultProfile()->isOffTheRecord());

    MyWebView* screen = open({.url = server.url(QStringLiteral("/login")).toString()});
    ASSERT_TRUE(waitForTitle(screen, QStringLiteral("Signed in")));
    MyWebView* kept = open({.url = server.url(QStringLiteral("/account")).toString()});
    ASSERT_TRUE(waitForTitle(kept, QStringLiteral("Account")));
    // A second screen sends the cookie the first one got, as they share a profile. Without this
    // check the missing cookie at the end would prove nothing.
    EXPECT_EQ(server.requestsTo(u"/account").back().header("Cookie"), "session=abc");

    clearWebProfileData();
    MyWebView* cleared = open({.url = server.url(QStringLiteral("/account")).toString()});
    ASSERT_TRUE(waitForTitle(cleared, QStringLiteral("Account")));
    // Makes sure the last load did reach the server; otherwise back() would give the request made
    // before the clearing.
    ASSERT_EQ(server.requestsTo(u"/account").size(), 2);
    EXPECT_TRUE(server.requestsTo(u"/account").back().header("Cookie").isEmpty());
}

TEST_F(MyWebViewTest, WithoutAppBarThePageHasNoneAndTheViewKeepsItsSideInset)
{
    server.on("GET", "/plain", html("<!doctype html><title>Plain</title>"));
    MyWebView* bare =
        open({.url = server.url(QStringLiteral("/plain")).toString(), .showAppBar = false, .sideInset = 10});
    ASSERT_TRUE(waitForTitle(bare, QStringLiteral("Plain")));
    EXPECT_EQ(bare->findChild<CommonAppBar*>(), nullptr);
    // The inset is taken from the left and the right only: in a page 800 wide the view starts at
    // 10 and is 780 wide, at the full height of 600.
    EXPECT_EQ(bare->webView()->geometry(), QRect(10, 0, 800 - 20, 600));

    MyWebView* framed = open({.url = server.url(QStringLiteral("/plain")).toString()});
    // The same address with the default properties, which include the app bar.
    EXPECT_NE(framed->findChild<CommonAppBar*>(), nullptr);
}

TEST_F(MyWebViewTest, APageClosedBeforeItsWebViewExistsGoesQuietly)
{
    // Built directly rather than with open(), so it is never shown and its web view is not made.
    // Until then webView() is null and the screen does not count as loading.
    auto screen = std::make_unique<MyWebView>(MyWebView::Properties{.url = QStringLiteral("https://lindmar.example")});
    EXPECT_EQ(screen->webView(), nullptr);
    EXPECT_FALSE(screen->isLoading());
    // Destroyed before the event loop has run, so the destructor has to cope with a view that
    // never existed.
    screen.reset();
}

} // namespace
