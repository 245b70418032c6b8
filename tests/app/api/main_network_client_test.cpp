/*
 * Drives MainNetworkClient against a local server and checks both what went over the wire and what
 * the caller gets back. A test registers replies, sends through the helper send, which waits for
 * the coroutine, and then reads the recorded requests. The cases cover headers and credentials,
 * query fields, bodies, decoding, errors and the account used in test and guest mode. The client
 * and FlavorConfig are shared objects, so settings must be in place before the request they are
 * meant for.
 */
#include "tests/app/api/api_fixture.h"

#include "app/api/custom_network_exception.h"
#include "app/api/general_exception.h"
#include "app/api/transport_error.h"
#include "app/helpers/security.h"
#include "config/build_settings.h"

#include <QList>

#include <nlohmann/json.hpp>

namespace {

using ts::FakeReply;

// Relative to the API root, so the server sees it as /api/get/items.
const QString kPath = QStringLiteral("get/items");

// Turns the coroutine into a plain call. An exception thrown while the request runs comes out of
// here, which the tests of failures rely on.
ApiResponse send(RequestType type, const QString& path, RequestOptions options = {})
{
    return ts::runTask(MainNetworkClient::shared().request(type, path, std::move(options)));
}

// Keeps the names in the order they arrived and without merging repeats, so a test can check the
// order and can tell a header sent empty from one not sent.
QList<QByteArray> headerNames(const ts::RecordedRequest& request)
{
    QList<QByteArray> names;
    for (const auto& [name, value] : request.headers)
        names.append(name);
    return names;
}

// Every value becomes a JSON string, and a key given twice keeps its last value.
tk::Json object(std::initializer_list<std::pair<const char*, const char*>> members)
{
    tk::Json json = tk::Json::object();
    for (const auto& [key, value] : members)
        json[key] = value;
    return json;
}

// For content types and bodies chosen independently of each other, such as a JSON type with an
// empty body.
FakeReply typed(QByteArray contentType, QByteArray body)
{
    return {.headers = {{"Content-Type", std::move(contentType)}}, .body = std::move(body)};
}

} // namespace

TEST_F(ApiTest, SendsTheHeaderSetInOrderWithAFreshToken)
{
    signIn(QStringLiteral("token-1"), QStringLiteral("42"));
    server.on("GET", "/api/get/items", FakeReply::json({{"status", 200}}));

    const ApiResponse response = send(RequestType::GET, kPath);
    EXPECT_EQ(response.statusCode, 200);

    const ts::RecordedRequest request = server.requests().at(0);
    const QList<QByteArray> expected{"Auth-Key",  "Client-Service",       "Authorization", "User-ID",
                                     "ios_token", "x-tenant-app-version", "Device-Type"};
    // The transport adds headers of its own, such as Host, so only the expected names are picked
    // out. Their order is kept, and a header sent twice would appear twice and fail the
    // comparison.
    QList<QByteArray> sent;
    for (const QByteArray& name : headerNames(request)) {
        if (expected.contains(name))
            sent.append(name);
    }
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(request.header("Auth-Key"), QByteArray(settings::kAuthKey));
    EXPECT_EQ(request.header("Client-Service"), QByteArray(settings::kClientService));
    EXPECT_EQ(request.header("Authorization"), "token-1");
    EXPECT_EQ(request.header("User-ID"), "42");
    EXPECT_EQ(request.header("x-tenant-app-version"), "2101");
    EXPECT_EQ(request.header("Device-Type"), "ios");

    // The app sends the cipher text alone; the IV is the fixed one.
    const QString token = QString::fromUtf8(request.header("ios_token"));
    // The token lacks the IV, and decrypt wants both joined by a colon, so the fixed IV is
    // appended before reading it back. The plain text holds the time in milliseconds, written as a
    // text and not as a number.
    EXPECT_EQ(Security::decrypt(token + u':' + QString::fromUtf8(settings::kCipherIvBase64)),
              QStringLiteral(R"({"timestamp":"1700000000123","is_ios":"1"})"));

    // One millisecond is enough to change the token, because the time is part of its plain text. A
    // token kept from the first request would fail here.
    clock.setNow(QDateTime::fromMSecsSinceEpoch(kNowMs + 1));
    (void)send(RequestType::GET, kPath);
    EXPECT_NE(server.requests().at(1).header("ios_token"), request.header("ios_token"));
}

TEST_F(ApiTest, SignedOutRequestsCarryEmptyCredentials)
{
    server.on("GET", "/api/get/items", FakeReply::json({{"status", 200}}));
    (void)send(RequestType::GET, kPath);
    const ts::RecordedRequest request = server.requests().at(0);
    // The name is looked up separately because an empty value alone might also mean that the
    // header was left out.
    EXPECT_TRUE(headerNames(request).contains("Authorization"));
    EXPECT_EQ(request.header("Authorization"), "");
    EXPECT_EQ(request.header("User-ID"), "");
}

TEST_F(ApiTest, LinkedCourseFieldsFollowTheRequestKind)
{
    FlavorConfig::instance().currentLinkedCourseId = QStringLiteral("77");
    // The star covers the GET, POST and PUT requests of the cases below with one reply.
    server.onPrefix("*", "/api/", FakeReply::json({{"status", 200}}));

    const struct {
        RequestType type;
        bool carriesFields;
    } cases[] = {{RequestType::GET, true},
                 {RequestType::GET_RAW, true},
                 {RequestType::POST, true},
                 {RequestType::PUT, true},
                 {RequestType::POST_RAW, false}};
    for (const auto& [type, carriesFields] : cases) {
        // Makes requests().at(0) the request of this case and not of the first one.
        server.clearRequests();
        RequestOptions options;
        // The caller's linked_course_id must give way to 77. The value "a+b c" has a plus and a
        // blank, which are easily mixed up when a query is encoded, so it shows that both arrive
        // unchanged.
        options.queries = object({{"linked_course_id", "caller"}, {"q", "a+b c"}});
        // GET_RAW takes a full address, while the other kinds take a path below the API root.
        const QString path = type == RequestType::GET_RAW ? apiRoot() + kPath : kPath;
        (void)send(type, path, std::move(options));
        const ts::RecordedRequest request = server.requests().at(0);
        SCOPED_TRACE(request.method.toStdString() + " " + request.target.toStdString());
        if (carriesFields) {
            EXPECT_EQ(request.queryValue(u"linked_course_id"), QStringLiteral("77"));
            EXPECT_EQ(request.queryValue(u"lc_app_api_url"), apiRoot());
            EXPECT_EQ(request.queryValue(u"q"), QStringLiteral("a+b c"));
        } else {
            // Not just the linked-course fields stay away: the caller's own q is not put in the
            // query of a POST_RAW either.
            EXPECT_TRUE(request.query.isEmpty());
        }
    }
}

TEST_F(ApiTest, TestPassRootGetsTheClientApiUrlUnlessTheCallerGaveOne)
{
    server.onPrefix("GET", "/testpass/", FakeReply::json({{"status", 200}}));

    RequestOptions plain;
    plain.newBaseUrl = testPassRoot();
    (void)send(RequestType::GET, kPath, std::move(plain));
    // The added value is the normal API root, although the request itself goes to the other root.
    EXPECT_EQ(server.requests().at(0).queryValue(u"client_api_url"), apiRoot());

    RequestOptions own;
    own.newBaseUrl = testPassRoot();
    own.queries = object({{"client_api_url", "https://other.example/"}});
    (void)send(RequestType::GET, kPath, std::move(own));
    // Here the caller's value wins, the reverse of linked_course_id, where the client's does.
    EXPECT_EQ(server.requests().at(1).queryValue(u"client_api_url"), QStringLiteral("https://other.example/"));
    // The other root still counts as the app's own, so the credentials go along.
    EXPECT_FALSE(server.requests().at(1).header("Auth-Key").isEmpty());
}

TEST_F(ApiTest, ExtraHeadersReplaceAndDisableAuthorizationRemovesEveryAuthorization)
{
    signIn(QStringLiteral("token-1"), QStringLiteral("42"));
    server.on("GET", "/api/get/items", FakeReply::json({{"status", 200}}));

    RequestOptions replacing;
    replacing.extraHeaders = {{"User-ID", "7"}, {"X-Extra", "1"}};
    (void)send(RequestType::GET, kPath, std::move(replacing));
    // The signed-in user is 42, so a 7 shows that the extra header replaced the client's value.
    EXPECT_EQ(server.requests().at(0).header("User-ID"), "7");
    EXPECT_EQ(server.requests().at(0).header("X-Extra"), "1");

    RequestOptions disabled;
    // A value given by the caller as well, to show that the removal comes after the extra headers
    // are merged in.
    disabled.extraHeaders = {{"Authorization", "Bearer extra"}};
    disabled.disableAuthorization = true;
    (void)send(RequestType::GET, kPath, std::move(disabled));
    EXPECT_FALSE(headerNames(server.requests().at(1)).contains("Authorization"));
    // Only Authorization is dropped; the user's id is still sent.
    EXPECT_EQ(server.requests().at(1).header("User-ID"), "42");
}

TEST_F(ApiTest, MultipartFieldsKeepTheCallersOrder)
{
    server.on("POST", "/api/post/form", FakeReply::json({{"status", 200}}));
    RequestOptions options;
    options.body = tk::Json::object();
    // The keys are deliberately not alphabetical: a sorted container would send alpha, count, mid,
    // zeta and fail the test.
    options.body["zeta"] = "1";
    options.body["alpha"] = "two words";
    // A form has no number type, so the 3 must arrive as the text "3".
    options.body["count"] = 3;
    options.body["mid"] = "é";
    (void)send(RequestType::POST, QStringLiteral("post/form"), std::move(options));

    QStringList names;
    QStringList values;
    for (const ts::FormField& field : server.requests().at(0).formFields()) {
        names << field.name;
        values << field.text();
    }
    EXPECT_EQ(names, QStringList({"zeta", "alpha", "count", "mid"}));
    EXPECT_EQ(values, QStringList({"1", "two words", "3", "é"}));
}

TEST_F(ApiTest, JsonBodiesGoOutAsJson)
{
    server.on("POST", "/api/post/raw", FakeReply::json({{"status", 200}}));
    RequestOptions options;
    options.body = tk::Json::object();
    options.body["b"] = 1.0;
    options.body["a"] = "x";
    (void)send(RequestType::POST_RAW, QStringLiteral("post/raw"), std::move(options));
    const ts::RecordedRequest request = server.requests().at(0);
    EXPECT_EQ(request.header("Content-Type"), "application/json");
    // Compares the raw text, since parsing would hide both points: b stays before a, and 1.0 is
    // not shortened to 1.
    EXPECT_EQ(request.body, R"({"b":1.0,"a":"x"})");
}

// Qt sends a request again by itself when a kept-alive connection closes
// before any answer; every POST and PUT, whatever its body, goes out whole,
// and exactly once.
TEST_F(ApiTest, EveryPostAndPutArrivesWholeAndIsNeverSentAgainAfterALostAnswer)
{
    server.on("GET", "/api/warm", FakeReply::json({{"status", 200}}));
    // Large enough that a body cut short or sent in part would show in its length.
    const std::string answer(100'000, 'a');
    // One way of sending a body, with the matching way of getting it back from the recorded
    // request. The members are plain function pointers, so the lambdas in the table cannot capture
    // and get all they need as arguments.
    struct Case {
        const char* name;
        QByteArray method;
        ApiResponse (*send)(const QString& path, const std::string& answer);
        // The answer as the server got it.
        std::string (*received)(const ts::RecordedRequest& request);
        // True unless a row says otherwise; the PUT without a body sets it to false and must
        // arrive with a length of 0.
        bool carriesTheAnswer = true;
    };
    const Case cases[] = {
        {"JSON POST", "POST",
         [](const QString& path, const std::string& text) {
             RequestOptions options;
             options.body["answer"] = text;
             return send(RequestType::POST_RAW, path, std::move(options));
         },
         [](const ts::RecordedRequest& request) { return request.json().at("answer").get<std::string>(); }},
        {"form POST", "POST",
         [](const QString& path, const std::string& text) {
             RequestOptions options;
             options.body["answer"] = text;
             return send(RequestType::POST, path, std::move(options));
         },
         [](const ts::RecordedRequest& request) {
             // A missing field gives an empty text, so the length check below fails with the name
             // of the path instead of an exception.
             return request.formValue(u"answer").value_or(QString()).toStdString();
         }},
        {"PUT without a body", "PUT",
         [](const QString& path, const std::string&) { return send(RequestType::PUT, path); },
         [](const ts::RecordedRequest& request) { return request.body.toStdString(); }, false},
        {"JSON PUT of the older entry point", "PUT",
         [](const QString& path, const std::string& text) {
             // This entry point has an options type of its own, so the rule has to be checked for
             // it separately.
             PlainRequestOptions options;
             options.body["answer"] = text;
             return ts::runTask(
                 MainNetworkClient::shared().requestWithResponse(RequestType::PUT, path, std::move(options)));
         },
         [](const ts::RecordedRequest& request) { return request.json().at("answer").get<std::string>(); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        server.clearRequests();
        server.on(each.method, "/api/kept", FakeReply::json({{"status", 200}}));
        // The server takes the request and closes the connection without answering, the situation
        // in which a repeat could happen.
        server.on(each.method, "/api/lost", FakeReply::drop());
        // The connection the requests reuse.
        (void)send(RequestType::GET, QStringLiteral("warm"));

        // The order matters: warm opens the connection, kept shows that it is reused, and lost
        // then fails on a connection that has already served requests.
        EXPECT_EQ(each.send(QStringLiteral("kept"), answer).statusCode, 200);
        EXPECT_THROW((void)each.send(QStringLiteral("lost"), answer), TransportError);

        // Comparing lengths is enough to notice a truncated body and keeps 100,000 characters out
        // of a failure message.
        const std::size_t expected = each.carriesTheAnswer ? answer.size() : 0;
        for (const char* path : {"/api/kept", "/api/lost"}) {
            const auto requests = server.requestsTo(QString::fromLatin1(path));
            // Stops the test when the list is empty, because constFirst below needs an element. A
            // count of 2 would mean the request was sent again.
            ASSERT_EQ(requests.size(), 1) << path;
            EXPECT_EQ(requests.constFirst().method, each.method) << path;
            EXPECT_EQ(each.received(requests.constFirst()).size(), expected) << path;
        }
        // Without reuse the check for a single arrival would prove little, since a fresh
        // connection does not set off the repeat.
        EXPECT_EQ(server.requestsTo(u"/api/kept").constFirst().connection,
                  server.requestsTo(u"/api/warm").constFirst().connection)
            << "the connection was not reused";
    }
}

TEST_F(ApiTest, EachUnauthorizedReplyCallsTheHookAndComesBackSynthetic)
{
    server.on("GET", "/api/get/items", FakeReply::json({{"message", "expired"}}, 401));

    // Both requests are started before either is waited for, as a QCoro task begins running when
    // it is called. Two replies with 401 must then give two calls of the hook, not a merged one.
    auto first = MainNetworkClient::shared().request(RequestType::GET, kPath);
    auto second = MainNetworkClient::shared().request(RequestType::GET, kPath);
    const ApiResponse a = ts::runTask(std::move(first));
    const ApiResponse b = ts::runTask(std::move(second));
    EXPECT_EQ(sessionExpiredCalls, 2);
    for (const ApiResponse& response : {a, b}) {
        EXPECT_EQ(response.statusCode, 401);
        // The server said "expired", but the caller sees this fixed text and null data instead of
        // the reply's own content.
        EXPECT_EQ(response.statusMessage, QStringLiteral("Unauthorized - Session expired"));
        EXPECT_TRUE(response.data.is_null());
    }

    // The older entry point's GET judges the status itself.
    try {
        (void)ts::runTask(MainNetworkClient::shared().requestWithResponse(RequestType::GET, kPath));
        FAIL() << "no exception";
    } catch (const BadRequestException& error) {
        // Unlike request, this call throws on a 401, yet the hook still runs, which takes the
        // count from 2 to 3.
        EXPECT_EQ(error.toString(), QStringLiteral(" Unauthorized - Session expired"));
    }
    EXPECT_EQ(sessionExpiredCalls, 3);
}

TEST_F(ApiTest, RepliesAreDecodedByContentType)
{
    // A status of 201 is an ordinary reply at this level; it is the endpoints above that may
    // refuse it.
    server.on("GET", "/api/json", FakeReply::jsonText(R"({"b":1,"a":[true]})", 201));
    // The byte ff is never valid in UTF-8, so it must be replaced by U+FFFD and not make the whole
    // reply fail.
    server.on("GET", "/api/text", FakeReply::text("plain \xff text"));
    // A type ending in +json is decoded as JSON, just like application/json.
    server.on("GET", "/api/problem", typed("application/problem+json", R"({"x":1})"));
    // Nothing to parse is not a parse error here; the data is simply null.
    server.on("GET", "/api/empty", typed("application/json", ""));

    const ApiResponse json = send(RequestType::GET, QStringLiteral("json"));
    EXPECT_EQ(json.statusCode, 201);
    EXPECT_EQ(json.statusMessage, QStringLiteral("Created"));
    EXPECT_EQ(tk::dumpJson(json.data), R"({"b":1,"a":[true]})");
    EXPECT_EQ(send(RequestType::GET, QStringLiteral("text")).data, tk::Json(QStringLiteral("plain \uFFFD text")));
    EXPECT_EQ(send(RequestType::GET, QStringLiteral("problem")).data["x"], 1);
    EXPECT_TRUE(send(RequestType::GET, QStringLiteral("empty")).data.is_null());
}

TEST_F(ApiTest, FailuresAreTransportErrors)
{
    server.on("GET", "/api/forbidden", FakeReply::json({{"message", "no"}}, 403));
    try {
        (void)send(RequestType::GET, QStringLiteral("forbidden"));
        FAIL() << "no exception";
    } catch (const TransportError& error) {
        // Must hold before the next lines use the response. A status error carries the server's
        // reply along, so callers can read its message.
        ASSERT_TRUE(error.response());
        EXPECT_EQ(error.response()->statusCode, 403);
        EXPECT_EQ(error.response()->data["message"], "no");
    }

    server.on("GET", "/api/dropped", FakeReply::drop());
    try {
        (void)send(RequestType::GET, QStringLiteral("dropped"));
        FAIL() << "no exception";
    } catch (const TransportError& error) {
        // No reply was received, so there is none to hand on; this is how callers tell a lost
        // connection from a refusal.
        EXPECT_FALSE(error.response());
    }
    // Neither a 403 nor a lost connection counts as an expired session; the 401 replies do.
    EXPECT_EQ(sessionExpiredCalls, 0);
}

TEST_F(ApiTest, CredentialsGoOnlyToTheAppsOwnServers)
{
    // Signed in so that there are credentials to send; otherwise their absence would show nothing.
    signIn(QStringLiteral("token-1"), QStringLiteral("42"));
    // The file is on the same host and port as the API but outside its root, so matching the host
    // alone would not pass this test.
    server.on("GET", "/cdn/file.json", FakeReply::json({{"ok", true}}));

    const ApiResponse response = send(RequestType::GET_RAW, server.url(QStringLiteral("cdn/file.json")).toString());
    EXPECT_EQ(response.data["ok"], true);
    const QList<QByteArray> names = headerNames(server.requests().at(0));
    for (const QByteArray credential : {"Auth-Key", "Client-Service", "Authorization", "User-ID", "ios_token"})
        EXPECT_FALSE(names.contains(credential)) << credential.constData();
    // The version header is not a credential and goes to other addresses too.
    EXPECT_EQ(server.requests().at(0).header("x-tenant-app-version"), "2101");

    // Plain http is refused for any host but a loopback address.
    for (const QString& url : {QStringLiteral("http://example.com/file.json"), QStringLiteral("file:///etc/passwd"),
                               QStringLiteral("config/mobile-app-config")}) {
        EXPECT_THROW((void)send(RequestType::GET_RAW, url), TransportError) << url.toStdString();
    }
    // The count is still the one file request, so none of the refused addresses reached this
    // server.
    EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(ApiTest, ReviewModeSendsTheReviewAccountOnceLoggedIn)
{
    // Test mode makes the client log in with an account of its own and use that account's token
    // and id in place of the user's.
    FlavorConfig::instance().testMode = true;
    server.on("GET", "/api/get/items", FakeReply::json({{"status", 200}}));
    server.on("POST", "/api/post/userLogin",
              FakeReply::json({{"status", 200},
                               {"message", "ok"},
                               {"data",
                                {{"userid", "900"},
                                 {"token", "review-token"},
                                 {"email", "r@x"},
                                 {"phone", "1"},
                                 {"name", "Review"},
                                 {"username", "review"},
                                 {"app_category", "1"},
                                 {"is_tester", true}}}}));

    // Without a stored token nobody is signed in, so no review login happens.
    (void)send(RequestType::GET, kPath);
    EXPECT_EQ(server.requestsTo(u"/api/post/userLogin").size(), 0);
    EXPECT_EQ(server.requests().at(0).header("Authorization"), "");

    signIn(QStringLiteral("token-1"), QStringLiteral("42"));
    (void)send(RequestType::GET, kPath);
    (void)send(RequestType::GET, kPath);
    const QList<ts::RecordedRequest> logins = server.requestsTo(u"/api/post/userLogin");
    // Two requests but a single login: the first one fetches the token and the second uses it
    // again.
    ASSERT_EQ(logins.size(), 1);
    EXPECT_EQ(logins[0].formValue(u"email"), QString::fromUtf8(settings::kReviewEmail));
    EXPECT_EQ(logins[0].formValue(u"password"), QString::fromUtf8(settings::kReviewPassword));
    // The login itself carries the user's own headers.
    EXPECT_EQ(logins[0].header("Authorization"), "token-1");
    // Skips the first request, which was sent while nobody was signed in and so carried no token.
    for (const ts::RecordedRequest& request : server.requestsTo(u"/api/get/items").mid(1)) {
        EXPECT_EQ(request.header("Authorization"), "review-token");
        EXPECT_EQ(request.header("User-ID"), "900");
    }

    // Skipping headers keeps the user's own.
    RequestOptions skipping;
    // The token of the substitute account is already held at this point, so the user's own token
    // shows that the option bypasses it.
    skipping.skipHeaders = true;
    (void)send(RequestType::GET, kPath, std::move(skipping));
    EXPECT_EQ(server.requests().last().header("Authorization"), "token-1");
}

TEST_F(ApiTest, AFailedReviewLoginStopsTheRequest)
{
    // Guest mode leads to the same login as test mode.
    FlavorConfig::instance().guestMode = true;
    signIn(QStringLiteral("token-1"), QStringLiteral("42"));
    // The reply has a 201 and no data, so the login yields neither a token nor a user id.
    server.on("POST", "/api/post/userLogin", FakeReply::json({{"status", 200}}, 201));
    try {
        (void)send(RequestType::GET, kPath);
        FAIL() << "no exception";
    } catch (const GeneralException& error) {
        EXPECT_EQ(error.toString(), QStringLiteral("Exception: Some error occured"));
    }
    // The request is not sent with the user's own token as a fallback; it does not go out at all.
    EXPECT_EQ(server.requestsTo(u"/api/get/items").size(), 0);
    // No token is stored from the failed login, so nothing is left that a later request could
    // mistake for a finished one.
    EXPECT_FALSE(FlavorConfig::instance().reviewAuthToken);
}
