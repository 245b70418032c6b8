#include "tools/local-platform/platform.h"

#include "tools/local-platform/live_class_pages.h"
#include "tools/local-platform/site_pages.h"

#include "tools/local-platform/replies.h"

#include "toolkit/json/json.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <cstdio>

namespace platform_demo {
namespace {

using namespace std::chrono_literals;

constexpr auto kKeepAliveInterval = 30s;

tk::Json jsonFile(const FixtureStore& fixtures, const QString& relative)
{
    if (const std::optional<QByteArray> text = fixtures.text(relative))
        return tk::parseJson(*text);
    return nullptr;
}

ts::FakeReply noFixture(const ts::RecordedRequest& request)
{
    return jsonMessage(404, QStringLiteral("No fixture for ") + QString::fromLatin1(request.method) + QLatin1Char(' ') +
                                request.path);
}

// "http://HOST:PORT", without the root path's slash.
QString originOf(const ts::FakeHttpServer& http)
{
    QString base = http.baseUrl().toString();
    base.chop(1);
    return base;
}

// A page whose one element is a video of `source` (none without one).
ts::FakeReply videoPage(int status, const QByteArray& title, const QByteArray& source)
{
    const QByteArray content =
        source.isEmpty()
            ? QByteArray("<p style=\"padding: 16px\">" + title + "</p>")
            : QByteArray("<video src=\"" + source +
                         "\" autoplay muted playsinline controls style=\"display: block; width: 100%; height: 100vh\">"
                         "</video>");
    return htmlPage(status, "<title>" + title + "</title>",
                    "<body style=\"margin: 0; background: #000; color: #fff; font-family: sans-serif\">" + content +
                        "</body>");
}

} // namespace

Platform::Platform(PlatformOptions options)
    : m_http(options.port, options.address),
      m_origin(originOf(m_http)),
      m_fixtures(std::move(options.fixtures), m_origin),
      m_uploads(m_origin),
      m_faults(std::move(options.faults), options.slowReply, options.bodyFaults),
      m_auth(std::make_unique<AuthTokens>(jsonFile(m_fixtures, QStringLiteral("accounts/demo_student")))),
      m_accounts(jsonFile(m_fixtures, QStringLiteral("accounts/demo_student"))),
      m_sntp(options.address)
{
    m_database.setValue(QString(), jsonFile(m_fixtures, QStringLiteral("database")));
    addRoutes();
    m_http.setFallback([this](const ts::RecordedRequest& request) {
        const ts::FakeReply reply = answer(request);
        const QByteArray range = request.header("Range").left(64);
        const QByteArray asked = range.isEmpty() ? QByteArray() : QByteArray(" range=") + range;
        std::fprintf(stderr, "%s %s -> %d%s\n", request.method.constData(), qUtf8Printable(request.path),
                     reply.kind == ts::FakeReply::Kind::Drop ? 0 : reply.status, asked.constData());
        return reply;
    });
    // The server records requests for tests; a long demo run must not grow.
    QObject::connect(&m_housekeeping, &QTimer::timeout, [this] {
        m_http.clearRequests();
        for (ts::ReplyStream* stream : m_database.openStreams())
            stream->sendEvent("keep-alive", "null");
    });
    m_housekeeping.start(kKeepAliveInterval);
}

// Every route but the API's fixture files, which answer any endpoint that
// has one. Endpoints with behaviour of their own go here.
void Platform::addRoutes()
{
    using Request = const ts::RecordedRequest&;
    m_routes.exact(QStringLiteral("/health"), [](Request) { return ts::FakeReply::json({{"status", "ok"}}); });
    m_routes.prefix(QStringLiteral("/db/"), [this](Request request) {
        ts::RecordedRequest relative = request;
        relative.path = request.path.mid(3);
        return m_database.serve(relative);
    });
    m_routes.exact(QStringLiteral("/identitytoolkit/v1/accounts:signInWithCustomToken"),
                   [this](Request request) { return m_auth->signInWithCustomToken(request); });
    m_routes.exact(QStringLiteral("/securetoken/v1/token"),
                   [this](Request request) { return m_auth->refreshToken(request); });
    m_routes.prefix(QStringLiteral("/upload/"), [this](Request request) { return m_uploads.serve(request); });
    m_routes.prefix(QStringLiteral("/media/"), [this](Request request) {
        if (std::optional<ts::FakeReply> picture = m_pictures.serve(request))
            return *picture;
        return m_media.serve(request);
    });
    m_routes.prefix(QStringLiteral("/fonts/"), [](Request request) { return MediaLibrary::serveFont(request); });
    m_routes.prefix(QStringLiteral("/documents/"), [this](Request request) {
        return m_fixtures.document(request.path.mid(QStringLiteral("/documents/").size())).value_or(noFixture(request));
    });

    // The invoice of a purchase made while the platform runs.
    m_routes.exact(QStringLiteral("/pages/purchase-invoice"), [this](Request request) {
        return m_ledger.invoicePage(request).value_or(
            htmlPage(404, "<title>Unknown invoice</title>", "<body>No such purchase</body>"));
    });
    // The site's fixed pages: a test's instructions, which the instructions
    // reply names, and the policies the drawer links to.
    for (const QString& name : sitePageNames()) {
        m_routes.exact(QStringLiteral("/pages/") + name, [name](Request) { return *sitePage(name); });
    }
    // The hosted player's page of recorded and live items, for the access
    // cookie of the item its token names only; it plays the demo video.
    m_routes.exact(QStringLiteral("/pages/hosted-player"), [](Request request) {
        const QByteArray token = request.queryValue(u"token").value_or(QString()).toUtf8();
        const QList<QByteArray> cookies = request.header("Cookie").split(';');
        const bool admitted =
            token.startsWith("demo-") && std::any_of(cookies.begin(), cookies.end(), [&](const QByteArray& cookie) {
                return cookie.trimmed() == "lindmar_media=" + token;
            });
        if (!admitted)
            return videoPage(403, "Access denied", QByteArray());
        return videoPage(200, "Hosted player", "/media/demo.mp4");
    });
    // The video details' challenge page: it posts its token to its own
    // window until the app has taken it.
    m_routes.exact(QStringLiteral("/pages/challenge"), [](Request) {
        return htmlPage(200, {},
                        "<body><script>"
                        "setInterval(function () { window.postMessage({token: 'demo-challenge-token'}, '*'); }, 20);"
                        "</script></body>");
    });
    // The institute site's pages of a test the app runs as a web page, which
    // the configuration's site address leads to.
    m_routes.exact(QStringLiteral("/pages/test-attempt"),
                   [this](Request request) { return m_testPages.attempt(request); });
    m_routes.exact(QStringLiteral("/pages/test-results"),
                   [this](Request request) { return m_testPages.results(request); });
    // The timeshift embed player: it plays the web address in its "url"
    // query, the demo video without one.
    m_routes.exact(QStringLiteral("/pages/embed-player"), [](Request request) {
        const QString stream = request.queryValue(u"url").value_or(QStringLiteral("/media/demo.mp4"));
        const QUrl address(stream);
        if (!stream.startsWith(u'/') && address.scheme() != u"http" && address.scheme() != u"https")
            return videoPage(400, "Not a web address", QByteArray());
        return videoPage(200, "Embedded player", stream.toHtmlEscaped().toUtf8());
    });
    // The live classes' outside services: the video platform's IFrame API,
    // the hosted meeting page and a webinar's player page.
    addLiveClassPages(m_routes);
    // The payment gateways' stand-in checkouts, which settle the orders.
    m_gatewayPages.addRoutes(m_routes);
    // The app's API (under /api/ and /test-pass/).
    m_routes.api(QStringLiteral("auth/getFirebaseLoginToken"),
                 [this](Request) { return m_auth->firebaseLoginToken(); });
    // The app sends this path with a leading slash, after the root's own.
    m_routes.api(QStringLiteral("/post/generateTencentPresignedUrl"),
                 [this](Request request) { return m_uploads.presign(request); });
    // A course's content folders, paged and searched.
    m_routes.api(QStringLiteral("get/folder_contentsv3"),
                 [this](Request request) { return m_folderContents.answer(request).value_or(noFixture(request)); });
    // The course's completed videos, which the toggles change.
    m_routes.api(QStringLiteral("get/getVideoCompletion"),
                 [this](Request request) { return m_videoCompletion.completed(request).value_or(noFixture(request)); });
    m_routes.api(QStringLiteral("post/toggleMarkAsComplete"),
                 [this](Request request) { return m_videoCompletion.toggle(request); });
    // Submitted test attempts and the result's record of them.
    m_routes.api(QStringLiteral("Test_Series/end_test_attemptv4"),
                 [this](Request request) { return m_testAttempts.end(request); });
    m_routes.api(QStringLiteral("Test_Series/test_attempt_with_urls"),
                 [this](Request request) { return m_testAttempts.withUrls(request); });
    // The OMR tests' attempts.
    m_routes.api(QStringLiteral("test_omr/check_test_attempts"),
                 [this](Request request) { return m_omrAttempts.check(request); });
    m_routes.api(QStringLiteral("test_omr/start_test"),
                 [this](Request request) { return m_omrAttempts.start(request); });
    m_routes.api(QStringLiteral("test_omr/reattempt_test"),
                 [this](Request request) { return m_omrAttempts.reattempt(request); });
    m_routes.api(QStringLiteral("test_omr/end_test_attemptv4"),
                 [this](Request request) { return m_omrAttempts.end(request); });
    // The subjective tests' submissions and their marked results.
    m_routes.api(QStringLiteral("post/postsubjectivetest"),
                 [this](Request request) { return m_subjectiveAttempts.post(request); });
    m_routes.api(QStringLiteral("get/getsubjectivetestattempt"),
                 [this](Request request) { return m_subjectiveAttempts.attempt(request); });
    // A series' tests, with those the student has attempted marked so.
    m_routes.api(QStringLiteral("get/test_titleV2"), [this](Request request) {
        const ts::FakeReply list = request.path.startsWith(u"/test-pass/")
                                       ? testPassAnswer(request)
                                       : apiAnswer(QStringLiteral("get/test_titleV2"), request);
        return m_testAttempts.markAttempted(request, list);
    });
    // Quizzes by exam. Exam names hold blanks, which no fixture name may, so
    // each exam's file is named after it with every other character as "-"
    // ("JEE Main": get/quiztitles/uniqueexam=JEE-Main); the latest quizzes of
    // every exam (no exam) are the endpoint's own file.
    m_routes.api(QStringLiteral("get/quiztitles"), [this](Request request) {
        QString exam = request.queryValue(u"uniqueexam").value_or(QString());
        static const QRegularExpression notPlain(QStringLiteral("[^A-Za-z0-9_]"));
        exam.replace(notPlain, QStringLiteral("-"));
        const QString file = exam.isEmpty() ? QStringLiteral("api/get/quiztitles")
                                            : QStringLiteral("api/get/quiztitles/uniqueexam=") + exam;
        if (std::optional<QByteArray> content = m_fixtures.text(file))
            return ts::FakeReply::jsonText(std::move(*content));
        return noFixture(request);
    });
    // The students' doubts and comments, which posts and removals change.
    m_routes.api(QStringLiteral("doubt/get_doubt_list"), [this](Request request) { return m_doubts.list(request); });
    m_routes.api(QStringLiteral("doubt/add_doubt"), [this](Request request) { return m_doubts.add(request); });
    m_routes.api(QStringLiteral("doubt/remove_doubt"), [this](Request request) { return m_doubts.remove(request); });
    m_routes.api(QStringLiteral("doubt/get_doubt_comments"),
                 [this](Request request) { return m_doubts.comments(request); });
    m_routes.api(QStringLiteral("doubt/add_doubt_comment"),
                 [this](Request request) { return m_doubts.addComment(request); });
    m_routes.api(QStringLiteral("doubt/remove_doubt_comment"),
                 [this](Request request) { return m_doubts.removeComment(request); });
    // Gateway orders, subscriptions and their state; the pending purchase
    // and the coupon check are plain fixtures.
    m_routes.api(QStringLiteral("post/createorderv2"),
                 [this](Request request) { return m_paymentOrders.create(request); });
    m_routes.api(QStringLiteral("post/createSubscriptionForPayment"),
                 [this](Request request) { return m_paymentOrders.createSubscription(request); });
    for (const QStringView root : RouteTable::kApiRoots) {
        m_routes.prefix(root.toString() + PaymentOrders::kOrdersPrefix.toString(), [this](Request request) {
            return m_paymentOrders.answer(RouteTable::apiEndpoint(request.path).value_or(QString()), request);
        });
    }
    // The chats' notifications to the admins, kept for the control route;
    // the answer is the endpoint's fixture.
    m_routes.api(QStringLiteral("post/sendAdminNotification"), [this](Request request) {
        if (!m_adminNotifications.record(request))
            return jsonMessage(400, QStringLiteral("A JSON body with a message and its topic is required"));
        return apiAnswer(QStringLiteral("post/sendAdminNotification"), request);
    });
    // A free claim and a cancelled subscription are kept in the ledger; the
    // answers are the endpoints' fixtures.
    m_routes.api(QStringLiteral("post/add_free_purchase"), [this](Request request) {
        m_ledger.record({.itemId = request.formValue(u"item_id").value_or(QString()),
                         .itemType = request.formValue(u"item_type").value_or(QString()).toLongLong(),
                         .transactionId = QStringLiteral("free_") + randomToken(8)});
        return apiAnswer(QStringLiteral("post/add_free_purchase"), request);
    });
    m_routes.api(QStringLiteral("ytsubscription/cancel-subscription"), [this](Request request) {
        m_ledger.cancelSubscription(request);
        return apiAnswer(QStringLiteral("ytsubscription/cancel-subscription"), request);
    });
    // QR payment sessions, their code pictures and whether they are paid.
    m_routes.api(QStringLiteral("post/createQRCodeForPayment"),
                 [this](Request request) { return m_qrPayments.create(request); });
    m_routes.api(QStringLiteral("get/checkPaymentStatusForQRCode"),
                 [this](Request request) { return m_qrPayments.status(request); });
    m_routes.prefix(QRPayments::kPicturesPrefix.toString(),
                    [this](Request request) { return m_qrPayments.picture(request); });
    // The test-pass API, below the routes named under both roots.
    m_routes.prefix(QStringLiteral("/test-pass/"), [this](Request request) { return testPassAnswer(request); });
}

ts::FakeReply Platform::answer(const ts::RecordedRequest& request)
{
    if (request.path == u"/control/fault")
        return m_faults.control(request);
    if (request.path == u"/control/qr-paid")
        return m_qrPayments.control(request);
    if (request.path == u"/control/admin-notifications")
        return m_adminNotifications.control(request);
    return m_faults.apply(request, route(request));
}

ts::FakeReply Platform::route(const ts::RecordedRequest& request)
{
    if (std::optional<ts::FakeReply> reply = m_routes.answer(request))
        return *reply;
    if (const std::optional<QString> endpoint = RouteTable::apiEndpoint(request.path))
        return apiAnswer(*endpoint, request);
    return noFixture(request);
}

ts::FakeReply Platform::apiAnswer(const QString& endpoint, const ts::RecordedRequest& request)
{
    if (std::optional<ts::FakeReply> reply = m_accounts.answer(endpoint, request))
        return *reply;
    if (std::optional<ts::FakeReply> reply = m_fixtures.api(endpoint, request)) {
        m_ledger.applyTo(endpoint, *reply);
        return *reply;
    }
    return noFixture(request);
}

// The test-pass API has catalogue files of its own (the exam categories, the
// pass on offer, its series and what they open) and otherwise answers as the
// app's API, so the ordinary requests made while the app is switched to it
// still work.
ts::FakeReply Platform::testPassAnswer(const ts::RecordedRequest& request)
{
    const QString endpoint = request.path.mid(QStringLiteral("/test-pass/").size());
    if (std::optional<ts::FakeReply> reply = m_fixtures.api(endpoint, request, QStringLiteral("test-pass")))
        return *reply;
    return apiAnswer(endpoint, request);
}

} // namespace platform_demo
