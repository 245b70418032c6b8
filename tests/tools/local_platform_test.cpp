#include "config/build_tree.h"
#include "platform/os/sntp_client.h"
#include "tests/support/platform_process.h"
#include "tests/support/qt_printers.h"
#include "tests/support/raw_request.h"
#include "tests/support/run_task.h"
#include "tests/support/wait.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QUrl>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

using namespace std::chrono_literals;

class LocalPlatform : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        platform = std::make_unique<ts::PlatformProcess>(
            build_tree::buildPath(QStringLiteral("bin/lindmar-platform")),
            QStringList{QStringLiteral("--slow-reply"), QStringLiteral("600")}, ts::PlatformProcess::Log::Keep);
    }
    static void TearDownTestSuite() { platform.reset(); }

    void SetUp() override { ASSERT_FALSE(platform->origin().isEmpty()) << "lindmar-platform did not start"; }

    static ts::RawAnswer request(const QByteArray& method, const QByteArray& target,
                                 const QByteArray& extraHeaders = {}, const QByteArray& body = {})
    {
        return ts::rawRequest(platform->origin(), method, target, extraHeaders, body);
    }

    // A GET of `target` with `header` set to `value` (left out when null),
    // and the status it must answer.
    struct HeaderCase {
        const char* target;
        const char* value;
        int status;
    };
    static void expectStatusesWith(const QByteArray& header, std::initializer_list<HeaderCase> cases)
    {
        for (const auto& [target, value, status] : cases) {
            const QByteArray line = value ? header + ": " + QByteArray(value) + "\r\n" : QByteArray();
            EXPECT_EQ(request("GET", target, line).status, status) << target << ' ' << (value ? value : "none");
        }
    }

    static inline std::unique_ptr<ts::PlatformProcess> platform;
};

struct RangeCase {
    const char* name;
    // Empty: no Range header.
    QByteArray range;
    int status;
    // The expected part of the whole file; -1 for "to the end".
    qint64 first;
    qint64 length;
};

class LocalPlatformRanges : public LocalPlatform, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(LocalPlatformRanges, AnswerTheAskedBytes)
{
    const ts::RawAnswer whole = request("GET", "/media/demo.pdf");
    ASSERT_EQ(whole.status, 200);
    ASSERT_GT(whole.body.size(), 100);
    EXPECT_EQ(whole.header("Accept-Ranges"), "bytes");
    EXPECT_EQ(whole.head.count("Content-Type:"), 1);
    EXPECT_EQ(whole.header("Content-Type"), "application/pdf");
    const qint64 size = whole.body.size();

    const RangeCase& c = GetParam();
    const ts::RawAnswer part = request("GET", "/media/demo.pdf", "Range: " + c.range + "\r\n");
    ASSERT_EQ(part.status, c.status);
    switch (c.status) {
    case 206: {
        const qint64 first = c.first < 0 ? size + c.first : c.first;
        const qint64 length = c.length < 0 ? size - first : c.length;
        EXPECT_EQ(part.body, whole.body.mid(first, length));
        EXPECT_EQ(part.header("Content-Range"), "bytes " + QByteArray::number(first) + '-' +
                                                    QByteArray::number(first + length - 1) + '/' +
                                                    QByteArray::number(size));
        EXPECT_EQ(part.header("Content-Type"), "application/pdf");
        break;
    }
    case 416:
        EXPECT_TRUE(part.body.isEmpty());
        EXPECT_EQ(part.header("Content-Range"), "bytes */" + QByteArray::number(size));
        break;
    default:
        EXPECT_EQ(part.body, whole.body);
    }
}

INSTANTIATE_TEST_SUITE_P(Media, LocalPlatformRanges,
                         ::testing::Values(RangeCase{"closed", "bytes=0-99", 206, 0, 100},
                                           RangeCase{"middle", "bytes=10-19", 206, 10, 10},
                                           RangeCase{"openended", "bytes=50-", 206, 50, -1},
                                           RangeCase{"suffix", "bytes=-30", 206, -30, 30},
                                           RangeCase{"lastpastend", "bytes=0-99999999", 206, 0, -1},
                                           RangeCase{"suffixlongerthanfile", "bytes=-99999999", 206, 0, -1},
                                           RangeCase{"firstpastend", "bytes=99999999-", 416, 0, 0},
                                           RangeCase{"emptysuffix", "bytes=-0", 416, 0, 0},
                                           RangeCase{"lastbeforefirstisignored", "bytes=20-10", 200, 0, 0},
                                           RangeCase{"otherunitisignored", "items=0-1", 200, 0, 0},
                                           RangeCase{"severalrangesareignored", "bytes=0-1,5-6", 200, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalPlatform, AnswersNetworkTimeOnTheSameLoopbackAddress)
{
    static const QRegularExpression announced(QStringLiteral(R"(network time on (127\.0\.0\.1:\d+) \(SNTP\))"));
    const QRegularExpressionMatch match = announced.match(QString::fromUtf8(platform->output()));
    ASSERT_TRUE(match.hasMatch());
    const std::optional<os::SntpServer> server = os::SntpServer::parse(match.captured(1));
    ASSERT_TRUE(server.has_value());
    const auto offset = ts::runTask(os::SntpClient::networkOffset(*server));
    ASSERT_TRUE(offset.has_value());
    EXPECT_LT(std::abs(offset->count()), 1000);
}

TEST_F(LocalPlatform, ServesTheWebFontOfQuestionHtml)
{
    const ts::RawAnswer font = request("GET", "/fonts/lindmar-serif.ttf");
    ASSERT_EQ(font.status, 200);
    EXPECT_EQ(font.header("Content-Type"), "font/ttf");
    EXPECT_EQ(font.header("Access-Control-Allow-Origin"), "*");
    EXPECT_TRUE(font.body.startsWith(QByteArray("\x00\x01\x00\x00", 4))) << "a TrueType file";
    EXPECT_EQ(request("GET", "/fonts/../../etc/passwd").status, 404);
    EXPECT_EQ(request("GET", "/fonts/other.ttf").status, 404);
}

// The protected media (an MP4, an HLS stream in two qualities) go only to
// requests with the app's Referer; the same files stay open under /media/.
TEST_F(LocalPlatform, ProtectedMediaDemandTheAppsReferer)
{
    expectStatusesWith("Referer", {
                                      {"/media/protected/demo.mp4", "https://lindmar.example.com/", 200},
                                      {"/media/protected/hls/master.m3u8", "https://lindmar.example.com/", 200},
                                      {"/media/protected/hls/180p/index.m3u8", "https://lindmar.example.com/", 200},
                                      {"/media/protected/demo.mp4", "https://other.example/", 403},
                                      {"/media/protected/hls/index.m3u8", nullptr, 403},
                                      {"/media/hls/master.m3u8", nullptr, 200},
                                  });
    EXPECT_TRUE(request("GET", "/media/hls/master.m3u8").body.contains("180p/index.m3u8"));
}

// Every media address and document the fixture files name (API answers,
// documents, test-pass catalogue, database, accounts) is served: pictures as
// images that decode, under /media/protected/ with the app's Referer.
TEST_F(LocalPlatform, ServesEveryMediaAddressAndDocumentTheFixturesName)
{
    static const QRegularExpression address(QStringLiteral(R"(\{\{ORIGIN\}\}(/(media|documents)/[^"\s\\}]+))"));
    const QString root = build_tree::sourcePath(QStringLiteral("tools/local-platform/fixtures"));
    std::set<QString> targets;
    QDirIterator files(root, {QStringLiteral("*.json")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        for (const QRegularExpressionMatch& match : address.globalMatch(QString::fromUtf8(file.readAll())))
            targets.insert(match.captured(1));
    }
    ASSERT_GT(targets.size(), 50U);
    static const QRegularExpression picture(QStringLiteral(R"(\.(png|jpg)$)"));
    for (const QString& target : targets) {
        const QByteArray referer =
            target.startsWith(u"/media/protected/") ? "Referer: https://lindmar.example.com/\r\n" : QByteArray();
        const ts::RawAnswer answer = request("GET", target.toUtf8(), referer);
        EXPECT_EQ(answer.status, 200) << target.toStdString();
        if (picture.match(target).hasMatch())
            EXPECT_FALSE(QImage::fromData(answer.body).isNull())
                << target.toStdString() << ' ' << answer.header("Content-Type").constData();
    }
}

// The demo student's custom token signs in to Firebase: the ID tokens of
// the sign-in and of the refresh are JWTs whose claims name the student.
TEST_F(LocalPlatform, TheFirebaseSignInGivesIdTokensNamingTheStudent)
{
    const auto claims = [](const std::string& idToken) {
        const QList<QByteArray> parts = QByteArray::fromStdString(idToken).split('.');
        return parts.size() == 3
                   ? nlohmann::json::parse(
                         QByteArray::fromBase64(parts[1], QByteArray::Base64UrlEncoding).toStdString(), nullptr, false)
                   : nlohmann::json();
    };
    const ts::RawAnswer custom = request("GET", "/api/auth/getFirebaseLoginToken");
    ASSERT_EQ(custom.status, 200);
    const nlohmann::json token = {{"token", nlohmann::json::parse(custom.body.toStdString()).at("result")},
                                  {"returnSecureToken", true}};
    const ts::RawAnswer signIn = request("POST", "/identitytoolkit/v1/accounts:signInWithCustomToken",
                                         "Content-Type: application/json\r\n", QByteArray::fromStdString(token.dump()));
    ASSERT_EQ(signIn.status, 200);
    const nlohmann::json tokens = nlohmann::json::parse(signIn.body.toStdString());
    EXPECT_EQ(claims(tokens.at("idToken")).value("user_id", ""), "58213");
    EXPECT_EQ(claims(tokens.at("idToken")).value("sub", ""), "58213");

    const ts::RawAnswer refreshed =
        request("POST", "/securetoken/v1/token", "Content-Type: application/x-www-form-urlencoded\r\n",
                "grant_type=refresh_token&refresh_token=" +
                    QUrl::toPercentEncoding(QString::fromStdString(tokens.at("refreshToken"))));
    ASSERT_EQ(refreshed.status, 200);
    EXPECT_EQ(claims(nlohmann::json::parse(refreshed.body.toStdString()).at("id_token")).value("user_id", ""), "58213");
}

// A course's completed videos start from its fixture and follow each toggle,
// which the server decides; the list the app reads next shows the toggles.
TEST_F(LocalPlatform, TheCompletedVideosOfACourseFollowItsToggles)
{
    const auto videos = [](const ts::RawAnswer& answer) {
        return nlohmann::json::parse(answer.body.toStdString())["data"];
    };
    const auto toggle = [](const QByteArray& body) {
        return request("POST", "/api/post/toggleMarkAsComplete", "Content-Type: application/json\r\n", body);
    };
    const QByteArray course = "/api/get/getVideoCompletion?item_id=101";
    EXPECT_EQ(videos(request("GET", course)), nlohmann::json({{"6101", 1}, {"6102", 0}, {"6301", 1}}));

    const QByteArray video = R"({"item_id": "101", "item_type": "10", "video_id": "6201"})";
    const ts::RawAnswer completed = toggle(video);
    ASSERT_EQ(completed.status, 200);
    EXPECT_EQ(videos(completed), nlohmann::json({{"6101", 1}, {"6102", 0}, {"6301", 1}, {"6201", 1}}));
    EXPECT_EQ(videos(toggle(R"({"item_id": "101", "item_type": "10", "video_id": "6101"})"))["6101"], 0);
    EXPECT_EQ(videos(request("GET", course)), nlohmann::json({{"6101", 0}, {"6102", 0}, {"6301", 1}, {"6201", 1}}));
    EXPECT_EQ(videos(toggle(video))["6201"], 0);
    EXPECT_EQ(videos(request("GET", "/api/get/getVideoCompletion?item_id=9201"))["9431"], 1)
        << "other courses keep theirs";

    for (const QByteArray& refused : {QByteArray("not json"), QByteArray(R"({"item_id": "101"})"),
                                      QByteArray(R"({"item_id": 101, "video_id": "6201"})")})
        EXPECT_EQ(toggle(refused).status, 400) << refused.constData();
}

// Each demo item is ordered through its own gateway; an order's state is
// reported until a cancel ends it, and a cancel of another order changes
// nothing of it.
TEST_F(LocalPlatform, GatewayOrdersNameTheirGatewayAndFollowTheirCancel)
{
    const auto body = [](const ts::RawAnswer& answer) { return nlohmann::json::parse(answer.body.toStdString()); };
    const auto order = [](const QByteArray& form) {
        return request("POST", "/api/post/createorderv2", "Content-Type: application/x-www-form-urlencoded\r\n", form);
    };
    const auto orderAt = [](const QByteArray& method, const std::string& id, const char* action) {
        return request(method, "/api/payments/orders/" + QByteArray::fromStdString(id) + '/' + action);
    };

    const ts::RawAnswer made = order("gatewayType=cashfree&currency=INR&userid=58213&itemid=202&itemtype=1");
    ASSERT_EQ(made.status, 200);
    const nlohmann::json razorpay = body(made);
    EXPECT_EQ(razorpay.at("gateway"), "razorpay");
    EXPECT_EQ(razorpay.at("amount"), 3059) << "the course's 2999 and its 2 % handling fee";
    EXPECT_FALSE(razorpay.contains("payment_session_id"));
    const nlohmann::json cashfree = body(order("gatewayType=razorpay&currency=INR&userid=58213&itemid=203&itemtype=1"));
    EXPECT_EQ(cashfree.at("gateway"), "cashfree");
    EXPECT_FALSE(cashfree.at("payment_session_id").get<std::string>().empty());
    EXPECT_EQ(body(order("gatewayType=CASHFREE&userid=58213&itemid=204&itemtype=1")).at("gateway"), "cashfree")
        << "another item takes the configured gateway";
    EXPECT_EQ(order("gatewayType=razorpay&userid=58213").status, 400);

    const std::string id = razorpay.at("order_id");
    const std::string other = cashfree.at("order_id");
    ASSERT_NE(id, other);
    const nlohmann::json pending = body(orderAt("GET", id, "status")).at("data");
    EXPECT_EQ(pending.at("status"), "PENDING");
    EXPECT_EQ(pending.at("orderId"), id);
    EXPECT_EQ(pending.at("itemId"), "202");
    EXPECT_EQ(pending.at("userId"), 58213);
    EXPECT_EQ(pending.at("itemType"), 1);

    const ts::RawAnswer cancelled = orderAt("PUT", id, "cancel");
    ASSERT_EQ(cancelled.status, 200);
    EXPECT_EQ(body(cancelled).at("data").at("status"), "CANCELLED");
    EXPECT_EQ(body(orderAt("GET", id, "status")).at("data").at("status"), "CANCELLED");
    EXPECT_EQ(body(orderAt("GET", other, "status")).at("data").at("status"), "PENDING");

    EXPECT_EQ(orderAt("GET", "order_unknown", "status").status, 404);
    EXPECT_EQ(orderAt("PUT", "order_unknown", "cancel").status, 404);
    EXPECT_EQ(orderAt("PUT", other, "status").status, 405);
    EXPECT_EQ(orderAt("GET", other, "cancel").status, 405);
    EXPECT_EQ(orderAt("GET", other, "refund").status, 404);
}

// The stand-in gateways' pages and scripts are served, and their result
// route settles a pending order once: a paid order reports PROCESSED and
// refuses a cancel, a failed one reports FAILED and is still cancelled.
TEST_F(LocalPlatform, TheStandInGatewaysSettleOrdersAndAPaidOneIsNotCancelled)
{
    const auto body = [](const ts::RawAnswer& answer) { return nlohmann::json::parse(answer.body.toStdString()); };
    const auto order = [&](const char* item) {
        return body(request("POST", "/api/post/createorderv2", "Content-Type: application/x-www-form-urlencoded\r\n",
                            QByteArray("userid=58213&itemtype=1&itemid=") + item));
    };
    const auto orderAt = [](const std::string& id, const char* method, const char* action) {
        return request(method, "/api/payments/orders/" + QByteArray::fromStdString(id) + '/' + action);
    };
    const auto settle = [](const std::string& id, const char* outcome) {
        return request("POST",
                       "/pages/gateway-result?order_id=" + QByteArray::fromStdString(id) + "&outcome=" + outcome)
            .status;
    };
    for (const char* script : {"/pages/razorpay-checkout.js", "/pages/cashfree-checkout.js"}) {
        const ts::RawAnswer served = request("GET", script);
        EXPECT_EQ(served.status, 200) << script;
        EXPECT_TRUE(served.body.contains("window.")) << script;
    }

    const std::string paid = order("202").at("order_id");
    EXPECT_EQ(settle(paid, "paid"), 200);
    EXPECT_EQ(settle(paid, "failed"), 409) << "a settled order stays as it was";
    EXPECT_EQ(body(orderAt(paid, "GET", "status")).at("data").at("status"), "PROCESSED");
    EXPECT_EQ(orderAt(paid, "PUT", "cancel").status, 409);
    EXPECT_EQ(body(orderAt(paid, "GET", "status")).at("data").at("status"), "PROCESSED");

    const nlohmann::json cashfree = order("203");
    const std::string failed = cashfree.at("order_id");
    const ts::RawAnswer page =
        request("GET", "/pages/cashfree-pay?session=" + QByteArray::fromStdString(cashfree.at("payment_session_id")) +
                           "&return=https%3A%2F%2Flindmar.invalid%2Freturn");
    EXPECT_EQ(page.status, 200);
    EXPECT_TRUE(page.body.contains(QByteArray::fromStdString(failed))) << "the page names the session's order";
    EXPECT_EQ(request("GET", "/pages/cashfree-pay?session=session_unknown").status, 404);
    EXPECT_EQ(settle(failed, "failed"), 200);
    EXPECT_EQ(body(orderAt(failed, "GET", "status")).at("data").at("status"), "FAILED");
    EXPECT_EQ(orderAt(failed, "PUT", "cancel").status, 200);

    EXPECT_EQ(settle("order_unknown", "paid"), 409);
    EXPECT_EQ(settle(paid, "refunded"), 400);
    EXPECT_EQ(request("GET", "/pages/gateway-result?order_id=x&outcome=paid").status, 405);
}

// The hosted player's page opens only with the access cookie of the item its
// token names.
TEST_F(LocalPlatform, TheHostedPlayersPageDemandsTheCookieOfItsToken)
{
    expectStatusesWith("Cookie", {
                                     {"/pages/hosted-player?token=demo-6101", "lindmar_media=demo-6101", 200},
                                     {"/pages/hosted-player?token=demo-6101", "other=1; lindmar_media=demo-6101", 200},
                                     {"/pages/hosted-player?token=demo-6101", "lindmar_media=demo-9434", 403},
                                     {"/pages/hosted-player?token=demo-6101", "lindmar_media=demo-61012", 403},
                                     {"/pages/hosted-player?token=other-1", "lindmar_media=other-1", 403},
                                     {"/pages/hosted-player?token=demo-6101", nullptr, 403},
                                 });
}

// The timeshift embed page plays the address its "url" parameter carries,
// kept as text inside the page, and refuses one that is no web address.
TEST_F(LocalPlatform, TheEmbedPlayersPagePlaysTheAddressInItsUrlParameter)
{
    const ts::RawAnswer stream = request("GET", "/pages/embed-player?url=http%3A%2F%2F127.0.0.1%2Fmedia%2Fdemo.mp4%3F"
                                                "timeshift%3D1%26a%3D%22%3E&disable_ios=1");
    EXPECT_EQ(stream.status, 200);
    EXPECT_TRUE(stream.body.contains("src=\"http://127.0.0.1/media/demo.mp4?timeshift=1&amp;a=&quot;&gt;\""))
        << stream.body.constData();
    EXPECT_TRUE(request("GET", "/pages/embed-player").body.contains("src=\"/media/demo.mp4\""));
    EXPECT_EQ(request("GET", "/pages/embed-player?url=javascript%3Aalert(1)").status, 400);
}

TEST_F(LocalPlatform, UploadsTakePlainFileNamesOnly)
{
    EXPECT_EQ(request("PUT", "/upload/recording-01.m4a", {}, "audio").status, 200);
    EXPECT_EQ(request("PUT", "/upload/notes_v2.final.pdf", {}, "pdf").status, 200);
    for (const QByteArray target : {"/upload/..", "/upload/%2E%2E", "/upload/.hidden", "/upload/a/b", "/upload/a%2Fb",
                                    "/upload/..%2Fescape", "/upload/a%5Cb", "/upload/a%00b", "/upload/a%0Ab",
                                    "/upload/a%1Fb", "/upload/a%7Fb", "/upload/", "/upload/a%20b"}) {
        const ts::RawAnswer answer = request("PUT", target, {}, "x");
        EXPECT_EQ(answer.status, 400) << target.constData();
        EXPECT_NE(answer.body.indexOf("Bad upload name"), -1) << target.constData();
    }
    const ts::RawAnswer stored = request("GET", "/upload/recording-01.m4a");
    EXPECT_EQ(stored.status, 200);
    EXPECT_EQ(stored.body, "audio");
    EXPECT_EQ(request("GET", "/upload/never-uploaded.m4a").status, 404);
    EXPECT_EQ(request("DELETE", "/upload/recording-01.m4a").status, 405);
}

TEST_F(LocalPlatform, UnknownRequestsGetA404MessageAndALogLineWithoutSecrets)
{
    const ts::RawAnswer answer = request("POST", "/api/get/no_such_endpoint?auth=query-secret-4711",
                                         "Authorization: Bearer header-secret-4712\r\nContent-Type: "
                                         "application/x-www-form-urlencoded\r\n",
                                         "password=body-secret-4713");
    ASSERT_EQ(answer.status, 404);
    EXPECT_TRUE(answer.header("Content-Type").startsWith("application/json"));
    const nlohmann::json message = nlohmann::json::parse(answer.body.toStdString());
    EXPECT_EQ(message.at("status"), 404);
    EXPECT_EQ(message.at("message"), "No fixture for POST /api/get/no_such_endpoint");

    const QByteArray line = "POST /api/get/no_such_endpoint -> 404";
    EXPECT_TRUE(ts::waitFor([&] { return platform->log().contains(line); })) << platform->log().constData();
    for (const QByteArray secret : {"4711", "4712", "4713", "password", "Bearer"})
        EXPECT_FALSE(platform->log().contains(secret)) << secret.constData();
}

TEST_F(LocalPlatform, FaultsOfEveryKindReplaceTheAnswer)
{
    const QByteArray endpoint = "/api/get/configuration";
    ASSERT_EQ(request("GET", endpoint).status, 200);

    const ts::RawAnswer serverError = request("GET", endpoint + "?lindmar_fault=500");
    EXPECT_EQ(serverError.status, 500);
    EXPECT_EQ(nlohmann::json::parse(serverError.body.toStdString()).at("status"), 500);

    const ts::RawAnswer malformed = request("GET", endpoint + "?lindmar_fault=malformed");
    EXPECT_EQ(malformed.status, 200);
    EXPECT_FALSE(nlohmann::json::accept(malformed.body.toStdString()));

    QElapsedTimer timer;
    timer.start();
    const ts::RawAnswer slow = request("GET", endpoint + "?lindmar_fault=slow");
    EXPECT_GE(timer.elapsed(), 600);
    EXPECT_EQ(slow.status, 200);
    EXPECT_TRUE(nlohmann::json::accept(slow.body.toStdString()));

    EXPECT_EQ(request("GET", endpoint + "?lindmar_fault=drop").status, 0);

    // Armed for a path through the control endpoint, until cleared.
    EXPECT_EQ(request("POST", "/control/fault?path=get/configuration&kind=500").status, 200);
    EXPECT_EQ(request("GET", endpoint).status, 500);
    EXPECT_EQ(request("GET", "/test-pass/get/configuration").status, 500);
    EXPECT_EQ(request("POST", "/control/fault?path=get/configuration&kind=unknown").status, 400);
    EXPECT_EQ(request("DELETE", "/control/fault").status, 200);
    EXPECT_EQ(request("GET", endpoint).status, 200);
}

TEST_F(LocalPlatform, GeneratedFilesComeWithValidatorsRangesAndTheirBodyFaults)
{
    const QByteArray target = "/media/generated/3145728.bin";
    const ts::RawAnswer whole = request("GET", target);
    ASSERT_EQ(whole.status, 200);
    ASSERT_EQ(whole.body.size(), 3145728);
    const QByteArray etag = whole.header("ETag");
    EXPECT_TRUE(etag.startsWith('"') && etag.endsWith('"')) << etag.constData();
    EXPECT_FALSE(whole.header("Last-Modified").isEmpty());
    EXPECT_EQ(whole.header("Repr-Digest"),
              "sha-256=:" + QCryptographicHash::hash(whole.body, QCryptographicHash::Sha256).toBase64() + ':');
    EXPECT_EQ(request("GET", "/media/generated/99999999999999.bin").status, 404);
    // The demo files have theirs too.
    const ts::RawAnswer pdf = request("GET", "/media/demo.pdf");
    EXPECT_FALSE(pdf.header("ETag").isEmpty());
    EXPECT_FALSE(pdf.header("Last-Modified").isEmpty());
    EXPECT_TRUE(pdf.header("Repr-Digest").startsWith("sha-256=:"));

    const ts::RawAnswer part = request("GET", target, "Range: bytes=1048576-\r\nIf-Range: " + etag + "\r\n");
    EXPECT_EQ(part.status, 206);
    EXPECT_EQ(part.body, whole.body.mid(1048576));
    EXPECT_EQ(part.header("Content-Range"), "bytes 1048576-3145727/3145728");
    // Another version's validator gets the whole file.
    EXPECT_EQ(request("GET", target, "Range: bytes=1048576-\r\nIf-Range: \"other\"\r\n").status, 200);
    EXPECT_EQ(
        request("GET", target, "Range: bytes=1048576-\r\nIf-Range: " + whole.header("Last-Modified") + "\r\n").status,
        206);
    EXPECT_TRUE(ts::waitFor([] { return platform->log().contains(" -> 206 range=bytes=1048576-"); }));

    // Cut after 1 MiB, short of the length it announced; paced at 4 MiB/s.
    const ts::RawAnswer cut = request("GET", target + "?lindmar_fault=cut");
    EXPECT_EQ(cut.header("Content-Length"), "3145728");
    EXPECT_EQ(cut.body, whole.body.left(1048576));
    QElapsedTimer timer;
    timer.start();
    const ts::RawAnswer slow = request("GET", "/media/generated/1048576.bin?lindmar_fault=throttle");
    EXPECT_EQ(slow.body.size(), 1048576);
    EXPECT_GE(timer.elapsed(), 200);
}

// The institute site's pages of a web-run test open for the token a sign-in
// handed to the student the query names, with the test's questions or its
// result summary from the platform's series; the query is never logged.
TEST_F(LocalPlatform, TheTestPagesShowATestOnlyToTheStudentWhoseTokenTheyCarry)
{
    const ts::RawAnswer login =
        request("POST", "/api/post/userLogin", "Content-Type: application/x-www-form-urlencoded\r\n",
                "email=demo.student%40lindmar.example.com&password=lindmar-demo");
    ASSERT_EQ(login.status, 200);
    const QByteArray token = QUrl::toPercentEncoding(
        QString::fromStdString(nlohmann::json::parse(login.body.toStdString()).at("data").at("token")));
    const QByteArray student = "&uiType=1&userId=58213&token=" + token +
                               "&baseUrl=" + QUrl::toPercentEncoding(platform->origin() + QStringLiteral("/api/"));
    struct PageCase {
        QByteArray target;
        int status;
        std::vector<QByteArray> shown;
    };
    const std::vector<PageCase> cases = {
        {"/pages/test-attempt?testSeriesId=301&testId=7001" + student,
         200,
         {"<title>Full Mock Test 1</title>", "5 questions", "What is 12 × 3?", "Which of these are prime?"}},
        {"/pages/test-attempt?testSeriesId=901&testId=9101" + student, 200, {"<title>Grand Mock 1</title>", "36"}},
        {"/pages/test-results?testSeriesId=301&testId=7002" + student,
         200,
         {"<title>Full Mock Test 2 — Result</title>", "12 / 240", "95.42"}},
        {"/pages/test-results?testSeriesId=301&testId=7001" + student, 200, {"You have not attempted this test yet."}},
        {"/pages/test-attempt?testSeriesId=301&testId=7001&userId=58213", 401, {"Sign in required"}},
        {"/pages/test-attempt?testSeriesId=301&testId=7001&userId=58213&token=forged-4714", 403, {"Access denied"}},
        {"/pages/test-results?testSeriesId=301&testId=7002&userId=58214&token=" + token, 403, {"Access denied"}},
        {"/pages/test-attempt?testSeriesId=301&testId=7999" + student, 404, {"Test not found"}},
        {"/pages/test-attempt?testSeriesId=302&testId=7001" + student, 404, {"Test not found"}},
    };
    for (const auto& [target, status, shown] : cases) {
        const ts::RawAnswer page = request("GET", target);
        EXPECT_EQ(page.status, status) << target.constData();
        EXPECT_TRUE(page.header("Content-Type").startsWith("text/html")) << target.constData();
        for (const QByteArray& text : shown)
            EXPECT_TRUE(page.body.contains(text)) << target.constData() << " lacks " << text.constData();
        EXPECT_FALSE(page.body.contains(token)) << "the page shows the token";
    }
    const QByteArray resigned = token.left(token.indexOf('.')) + ".forged-signature";
    EXPECT_EQ(request("GET", "/pages/test-attempt?testSeriesId=301&testId=7001&userId=58213&token=" + resigned).status,
              403);
    // The session outlives a restart of the platform, as the app keeps it.
    const ts::PlatformProcess restarted(build_tree::buildPath(QStringLiteral("bin/lindmar-platform")), {});
    EXPECT_EQ(
        ts::rawRequest(restarted.origin(), "GET", "/pages/test-attempt?testSeriesId=301&testId=7001" + student).status,
        200);

    const QByteArray line = "GET /pages/test-attempt -> 404";
    EXPECT_TRUE(ts::waitFor([&] { return platform->log().contains(line); })) << platform->log().constData();
    for (const QByteArray secret : {token, QByteArray("forged-4714"), QByteArray("testId")})
        EXPECT_FALSE(platform->log().contains(secret)) << secret.constData();
}

TEST(LocalPlatformBind, RefusesEveryAddressButLoopback)
{
    for (const char* address : {"0.0.0.0", "::", "10.1.2.3", "192.168.0.10", "fe80::1", "example.com", ""}) {
        QProcess process;
        process.start(build_tree::buildPath(QStringLiteral("bin/lindmar-platform")),
                      {QStringLiteral("--bind"), QString::fromLatin1(address)});
        ASSERT_TRUE(process.waitForFinished(30'000)) << address;
        EXPECT_EQ(process.exitCode(), 2) << address;
        EXPECT_TRUE(process.readAllStandardError().contains("only a loopback address")) << address;
    }
}

TEST(LocalPlatformBind, ListensOnTheLoopbackAddressAsked)
{
    for (const auto& [address, origin] :
         {std::pair{"127.0.0.1", "http://127.0.0.1:"}, std::pair{"localhost", "http://127.0.0.1:"},
          std::pair{"::1", "http://[::1]:"}}) {
        ts::PlatformProcess platform(build_tree::buildPath(QStringLiteral("bin/lindmar-platform")),
                                     {QStringLiteral("--bind"), QString::fromLatin1(address)});
        ASSERT_TRUE(platform.origin().startsWith(QLatin1StringView(origin)))
            << address << " " << platform.origin().toStdString();
        const ts::RawAnswer health = ts::rawRequest(platform.origin(), "GET", "/health");
        EXPECT_EQ(health.status, 200) << address;
    }
}

} // namespace

// A submitted attempt is served back to its own session, whose lists then
// show the test attempted; a test whose fixture holds an attempt made before
// the run serves that one until the session submits its own.
TEST_F(LocalPlatform, SubmittedAttemptsAreServedBackAndMarkTheirTestsForTheirSessionOnly)
{
    const QByteArray student = "Authorization: Bearer attempts-student\r\n";
    const QByteArray other = "Authorization: Bearer attempts-other\r\n";
    const auto body = [](const ts::RawAnswer& answer) { return nlohmann::json::parse(answer.body.toStdString()); };
    const auto attempted = [&](const QByteArray& session) {
        std::map<std::string, bool> shown;
        const nlohmann::json list =
            body(request("GET", "/api/get/test_titleV2?subject_id=51&testseriesid=40", session));
        for (const nlohmann::json& test : list["test_titles"])
            shown[test["id"]] = test["is_test_attempted"];
        return shown;
    };
    const auto latest = [](const char* testId, const QByteArray& session) {
        return request(
            "GET", "/api/Test_Series/test_attempt_with_urls?test_id=" + QByteArray(testId) + "&user_id=58213", session);
    };
    using Shown = std::map<std::string, bool>;
    EXPECT_EQ(attempted(student), (Shown{{"7401", false}, {"7402", true}}));
    EXPECT_EQ(latest("7401", student).status, 404);
    const ts::RawAnswer stored = latest("7402", student);
    ASSERT_EQ(stored.status, 200);
    EXPECT_EQ(body(stored)["data"]["test_attempt"]["answer_url"],
              platform->origin().toStdString() + "/documents/tests/sectional_mock_2_answers");
    EXPECT_EQ(body(stored)["data"]["test_attempt"]["user_id"], "58213");

    const ts::RawAnswer ended =
        request("POST", "/api/Test_Series/end_test_attemptv4", student + "Content-Type: application/json\r\n",
                R"({"id": "7401", "answer": "https://answers.example/7401.json", "time_remaining": "600",)"
                R"( "marks": "4"})");
    ASSERT_EQ(ended.status, 200);
    EXPECT_EQ(attempted(student), (Shown{{"7401", true}, {"7402", true}}));
    EXPECT_EQ(attempted(other), (Shown{{"7401", false}, {"7402", true}})) << "another student's list";
    const ts::RawAnswer own = latest("7401", student);
    ASSERT_EQ(own.status, 200);
    EXPECT_EQ(body(own)["data"]["test_attempt"]["answer_url"], "https://answers.example/7401.json");
    EXPECT_EQ(body(own)["data"]["questions"], platform->origin().toStdString() + "/documents/tests/question_paper_en");
    EXPECT_EQ(latest("7401", other).status, 404);
}

// The OMR routes check their bodies and keep each session's submitted
// attempts, which the attempt check counts against the test's limit (2).
TEST_F(LocalPlatform, OmrAttemptsAreAllowedUntilTheTestsLimitForTheirSessionOnly)
{
    const QByteArray student = "Authorization: Bearer omr-student\r\nContent-Type: application/json\r\n";
    const QByteArray other = "Authorization: Bearer omr-other\r\n";
    const auto check = [](const QByteArray& session) {
        return request("GET", "/api/test_omr/check_test_attempts?test_id=7102&user_id=58213", session).status;
    };
    EXPECT_EQ(request("POST", "/api/test_omr/start_test", student,
                      R"({"test_id":"301","user_id":"58213","time_remaining":"10800","answer":""})")
                  .status,
              200);
    EXPECT_EQ(request("POST", "/api/test_omr/reattempt_test", student, R"({"test_id":"301","user_id":"58213"})").status,
              200);
    for (const char* body : {R"({"test_id":301,"user_id":"58213"})", "not json"})
        EXPECT_EQ(request("POST", "/api/test_omr/reattempt_test", student, body).status, 400) << body;
    EXPECT_EQ(request("POST", "/api/test_omr/end_test_attemptv4", student, R"({"id":"7102","marks":"3"})").status, 400);

    const QByteArray end =
        R"({"id":"7102","time_remaining":"0","answer":"https://answers.example/1.json","marks":"3"})";
    for (int submitted = 0; submitted < 2; ++submitted) {
        EXPECT_EQ(check(student), 200) << submitted;
        EXPECT_EQ(request("POST", "/api/test_omr/end_test_attemptv4", student, end).status, 200);
    }
    EXPECT_EQ(check(student), 404);
    EXPECT_EQ(check(other), 200) << "another student's attempts";
    EXPECT_TRUE(ts::waitFor([] { return platform->log().contains("omr attempt recorded: test 7102 marks 3"); }));

    const ts::RawAnswer test = request("GET", "/api/get/test_pdf_by_id?id=7102&userid=58213", other);
    ASSERT_EQ(test.status, 200);
    EXPECT_EQ(nlohmann::json::parse(test.body.toStdString())["data"]["solution_url"],
              platform->origin().toStdString() + "/documents/tests/omr_practice_paper_1_key");
}

TEST_F(LocalPlatform, QRPaymentSessionsDrawTheirCodeAndArePaidByTheControlCall)
{
    const auto body = [](const ts::RawAnswer& answer) { return nlohmann::json::parse(answer.body.toStdString()); };
    const auto create = [](const QByteArray& json) {
        return request("POST", "/api/post/createQRCodeForPayment", "Content-Type: application/json\r\n", json);
    };
    const auto paid = [&body](const std::string& id) {
        return body(request("GET", "/api/get/checkPaymentStatusForQRCode?qrCodeId=" + QByteArray::fromStdString(id)))
            .at("data");
    };

    const ts::RawAnswer made = create(R"({"currency":"INR","userid":"58213","itemid":"202","notes":{"item_type":1}})");
    ASSERT_EQ(made.status, 200);
    const nlohmann::json session = body(made).at("data");
    const std::string id = session.at("id");
    const std::string other = body(create(R"({"itemid":"203"})")).at("data").at("id");
    ASSERT_NE(id, other);
    EXPECT_EQ(create(R"({"userid":"58213"})").status, 400);
    EXPECT_EQ(create("not json").status, 400);

    const std::string origin = platform->origin().toStdString();
    const std::string code = session.at("qr_code");
    ASSERT_EQ(code, origin + "/qr-codes/" + id + ".png");
    const ts::RawAnswer picture = request("GET", QByteArray::fromStdString(code.substr(origin.size())));
    ASSERT_EQ(picture.status, 200);
    EXPECT_EQ(QImage::fromData(picture.body, "PNG").size(), QSize(330, 330));
    EXPECT_EQ(request("GET", "/qr-codes/qr_unknown.png").status, 404);

    EXPECT_EQ(paid(id), false);
    EXPECT_EQ(request("POST", "/control/qr-paid?qrCodeId=" + QByteArray::fromStdString(id)).status, 200);
    EXPECT_EQ(paid(id), true);
    EXPECT_EQ(paid(other), false);
    EXPECT_EQ(request("GET", "/api/get/checkPaymentStatusForQRCode?qrCodeId=qr_unknown").status, 404);
    EXPECT_EQ(request("POST", "/control/qr-paid?qrCodeId=qr_unknown").status, 404);
    EXPECT_EQ(request("GET", "/control/qr-paid?qrCodeId=" + QByteArray::fromStdString(other)).status, 405);
    EXPECT_EQ(paid(other), false);
}

namespace {

// The students' doubts and comments: the lists follow what is posted and
// removed, for every course or one and for everybody or one student; a post
// must name the token's own user and a removal needs its author's token.
TEST_F(LocalPlatform, DoubtsAndCommentsFollowPostsAndRemovalsByTheirAuthorsOnly)
{
    const ts::RawAnswer login =
        request("POST", "/api/post/userLogin", "Content-Type: application/x-www-form-urlencoded\r\n",
                "email=demo.student%40lindmar.example.com&password=lindmar-demo");
    ASSERT_EQ(login.status, 200);
    const QByteArray student =
        "Authorization: " +
        QByteArray::fromStdString(
            nlohmann::json::parse(login.body.toStdString()).at("data").at("token").get<std::string>()) +
        "\r\nContent-Type: application/x-www-form-urlencoded\r\n";
    const auto ids = [](const QByteArray& target) {
        std::vector<std::string> shown;
        const ts::RawAnswer answer = request("GET", target);
        EXPECT_EQ(answer.status, 200) << target.toStdString();
        const nlohmann::json list = nlohmann::json::parse(answer.body.toStdString());
        for (const nlohmann::json& record : list.at("data"))
            shown.push_back(record.at("id"));
        return shown;
    };
    using Ids = std::vector<std::string>;
    const QByteArray everything = "/api/doubt/get_doubt_list?course_id=-1&start=-1&user_id=-1";
    EXPECT_EQ(ids(everything), (Ids{"7003", "7002", "7001"})) << "newest first";
    EXPECT_EQ(ids("/api/doubt/get_doubt_list?course_id=101&start=-1&user_id=-1"), (Ids{"7003", "7002"}));
    EXPECT_EQ(ids("/api/doubt/get_doubt_list?course_id=-1&start=-1&user_id=58213"), (Ids{"7002"}));
    EXPECT_EQ(ids("/api/doubt/get_doubt_comments?doubt_id=7002&start=-1"), (Ids{"8001", "8002"})) << "oldest first";

    const QByteArray doubt = "doubt=Why%3F&exam_id=1&user_id=58213&user_name=Aarav%20Sharma&course_id=102&"
                             "teacher_id=41&image_url=&teacher_name=Anita%20Desai";
    EXPECT_EQ(
        request("POST", "/api/doubt/add_doubt", "Content-Type: application/x-www-form-urlencoded\r\n", doubt).status,
        403)
        << "without a token";
    QByteArray asAnother = doubt;
    asAnother.replace("user_id=58213", "user_id=58101");
    EXPECT_EQ(request("POST", "/api/doubt/add_doubt", student, asAnother).status, 403) << "as another student";
    EXPECT_EQ(
        request("POST", "/api/doubt/add_doubt", student, "doubt=%20%20&" + doubt.mid(doubt.indexOf('&') + 1)).status,
        400)
        << "a blank doubt";
    ASSERT_EQ(request("POST", "/api/doubt/add_doubt", student, doubt).status, 200);
    const Ids mine = ids("/api/doubt/get_doubt_list?course_id=102&start=-1&user_id=58213");
    ASSERT_EQ(mine.size(), 1u);
    const QByteArray added = QByteArray::fromStdString(mine.front());

    ASSERT_EQ(request("POST", "/api/doubt/add_doubt_comment", student,
                      "doubt_id=" + added + "&comment=Solved&user_id=58213&user_name=Aarav&image_url=")
                  .status,
              200);
    const Ids comments = ids("/api/doubt/get_doubt_comments?doubt_id=" + added + "&start=-1");
    ASSERT_EQ(comments.size(), 1u);
    EXPECT_EQ(request("POST", "/api/doubt/remove_doubt_comment", student, "comment_id=8001").status, 403)
        << "another student's comment";
    EXPECT_EQ(request("POST", "/api/doubt/remove_doubt", student, "doubt_id=7001").status, 403)
        << "another student's doubt";
    EXPECT_EQ(request("POST", "/api/doubt/remove_doubt_comment", student,
                      "comment_id=" + QByteArray::fromStdString(comments.front()))
                  .status,
              200);
    EXPECT_TRUE(ids("/api/doubt/get_doubt_comments?doubt_id=" + added + "&start=-1").empty());
    EXPECT_EQ(request("POST", "/api/doubt/remove_doubt", student, "doubt_id=" + added).status, 200);
    EXPECT_EQ(request("POST", "/api/doubt/remove_doubt", student, "doubt_id=" + added).status, 404);
    EXPECT_EQ(ids(everything), (Ids{"7003", "7002", "7001"}));
    EXPECT_EQ(ids("/api/get/getteacherbycourse?courseid=101").size(), 2u);
    EXPECT_EQ(ids("/api/doubt/get_doubt_exams?start=-1").size(), 3u);
}

} // namespace
