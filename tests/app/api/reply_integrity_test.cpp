#include "tests/app/api/api_fixture.h"

#include "app/api/custom_network_exception.h"
#include "app/api/doubt_client.h"
#include "app/api/network_helper.h"
#include "app/api/reply_reader.h"
#include "app/api/transport_error.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <tuple>

namespace {

using ts::FakeReply;
using ts::HttpHeaders;

// Replies whose transfer breaks after the status line.
struct BrokenTransfer {
    const char* name;
    FakeReply reply;
};

std::vector<BrokenTransfer> brokenTransfers()
{
    return {
        {"closed before the announced length",
         {.headers = {{"Content-Type", "application/json"}, {"Content-Length", "100"}, {"Connection", "close"}},
          .body = R"({"status":200,"message":"sent"})"}},
        {"chunk without its closing line break",
         {.headers = {{"Content-Type", "application/json"}, {"Transfer-Encoding", "chunked"}, {"Connection", "close"}},
          .body = "e\r\n{\"status\":200}0\r\n\r\n"}},
        // Qt reads a chunk size it cannot parse as the last chunk, without an error.
        {"unparsable chunk size",
         {.headers = {{"Content-Type", "application/json"}, {"Transfer-Encoding", "chunked"}},
          .body = "e\r\n{\"status\":200,\r\nzz\r\n\"message\":\"sent\"}\r\n0\r\n\r\n"}},
        // Qt reads an unparsable first size as the last chunk: no body at all.
        {"unparsable first chunk size",
         {.headers = {{"Content-Type", "application/json"}, {"Transfer-Encoding", "chunked"}},
          .body = "zz\r\n{\"status\":200}\r\n0\r\n\r\n"}},
        {"unparsable first chunk size, unlabelled",
         {.headers = {{"Transfer-Encoding", "chunked"}}, .body = "zz\r\n{\"status\":200}\r\n0\r\n\r\n"}},
        // Qt now and then ends such a body without an error.
        {"chunked body closed before its last chunk",
         {.headers = {{"Content-Type", "application/json"}, {"Transfer-Encoding", "chunked"}, {"Connection", "close"}},
          .body = "e\r\n{\"status\":200,\r\n"}},
    };
}

// Expects `call` to fail with a TransportError that carries no response.
void expectNoAnswer(const std::function<void()>& call, const char* name)
{
    try {
        call();
        ADD_FAILURE() << name << ": answered";
    } catch (const TransportError& error) {
        EXPECT_FALSE(error.response()) << name;
    }
}

// 200 replies to a JSON endpoint that carry no whole JSON answer, chunked
// ones among them whose framing Qt passes without an error.
std::vector<BrokenTransfer> unanswered200s()
{
    const HttpHeaders chunkedJson{{"Content-Type", "application/json"}, {"Transfer-Encoding", "chunked"}};
    const HttpHeaders cutChunkedJson{
        {"Content-Type", "application/json"}, {"Transfer-Encoding", "chunked"}, {"Connection", "close"}};
    return {
        // Qt reads the unparsable size as the last chunk: the body is empty.
        {"malformed chunk-size line", {.headers = chunkedJson, .body = "zz\r\n{\"status\":200}\r\n0\r\n\r\n"}},
        {"malformed chunk-size line, unlabelled",
         {.headers = {{"Transfer-Encoding", "chunked"}}, .body = "zz\r\n{\"status\":200}\r\n0\r\n\r\n"}},
        {"body cut inside a chunk", {.headers = cutChunkedJson, .body = "40\r\n{\"status\":200,\"mess"}},
        // Not here: a chunked body cut after a whole value. Qt 6.4 reports
        // that cut as an error in most runs but now and then as a finished
        // reply, with no sign the app could read.
        {"empty JSON body", {.headers = {{"Content-Type", "application/json"}}, .body = {}}},
        {"empty body without a type", FakeReply::empty(200)},
        {"JSON body that does not parse", FakeReply::jsonText(R"({"status":200}})")},
    };
}

ApiResponse get(const QString& path)
{
    return ts::runTask(MainNetworkClient::shared().request(RequestType::GET, path));
}

class ReplyIntegrityTest : public ApiTest {
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        DoubtClient::resetForTesting();
        api_reply::setTransferTimeoutForTesting(std::chrono::milliseconds(400));
    }
    void TearDown() override
    {
        api_reply::setTransferTimeoutForTesting(std::chrono::milliseconds(0));
        DoubtClient::resetForTesting();
        ApiTest::TearDown();
    }
};

} // namespace

TEST_F(ReplyIntegrityTest, ACutOffTransferIsNoAnswerInBothClients)
{
    for (const BrokenTransfer& broken : brokenTransfers()) {
        server.on("*", "/api/otp", broken.reply);
        expectNoAnswer([] { (void)get(QStringLiteral("otp")); }, broken.name);
        expectNoAnswer(
            [] { (void)ts::runTask(DoubtClient::shared().request(QStringLiteral("otp"), tk::Json::object())); },
            broken.name);
    }
    // A whole reply on the same route still passes.
    server.on("*", "/api/otp", FakeReply::json({{"status", 200}}));
    EXPECT_EQ(get(QStringLiteral("otp")).data["status"], 200);
    EXPECT_EQ(sessionExpiredCalls, 0);
}

// Each broken transfer on its own, and after a server that said nothing
// until the client gave up on it.
class ReplyIntegrityBrokenTransfers : public ReplyIntegrityTest,
                                      public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(ReplyIntegrityBrokenTransfers, AreNoAnswerAloneAndAfterAStalledServer)
{
    const auto [index, afterStall] = GetParam();
    if (afterStall) {
        server.on("*", "/api/silent", FakeReply::noAnswer());
        expectNoAnswer([] { (void)get(QStringLiteral("silent")); }, "silent");
    }
    const BrokenTransfer broken = brokenTransfers().at(std::size_t(index));
    server.on("*", "/api/otp", broken.reply);
    expectNoAnswer([] { (void)get(QStringLiteral("otp")); }, broken.name);
    expectNoAnswer([] { (void)ts::runTask(DoubtClient::shared().request(QStringLiteral("otp"), tk::Json::object())); },
                   broken.name);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplyIntegrityBrokenTransfers,
                         ::testing::Combine(::testing::Range(0, int(brokenTransfers().size())), ::testing::Bool()));

TEST_F(ReplyIntegrityTest, AStalledServerTimesOutWithNoAnswer)
{
    server.on("*", "/api/silent", FakeReply::noAnswer());
    server.on("*", "/api/head-only", FakeReply{.kind = FakeReply::Kind::Stream});
    for (const char* path : {"silent", "head-only"}) {
        expectNoAnswer([path] { (void)get(QString::fromLatin1(path)); }, path);
        expectNoAnswer(
            [path] { (void)ts::runTask(DoubtClient::shared().request(QString::fromLatin1(path), tk::Json::object())); },
            path);
    }
}

TEST_F(ReplyIntegrityTest, OnlyTheAppsOwnServersEndTheSession)
{
    server.on("GET", "/cdn/file.json", FakeReply::json({{"message", "no"}}, 401));
    try {
        (void)ts::runTask(MainNetworkClient::shared().request(RequestType::GET_RAW,
                                                              server.url(QStringLiteral("cdn/file.json")).toString()));
        FAIL() << "no exception";
    } catch (const TransportError& error) {
        ASSERT_TRUE(error.response());
        EXPECT_EQ(error.response()->statusCode, 401);
    }
    EXPECT_EQ(sessionExpiredCalls, 0);

    server.on("GET", "/api/get/items", FakeReply::json({{"message", "expired"}}, 401));
    EXPECT_EQ(get(QStringLiteral("get/items")).statusCode, 401);
    EXPECT_EQ(sessionExpiredCalls, 1);
}

TEST_F(ReplyIntegrityTest, AMissingReasonPhraseGetsTheStandardOne)
{
    FakeReply created = FakeReply::json({{"ok", true}}, 201);
    created.reasonPhrase = QByteArray();
    FakeReply missing = FakeReply::json({{"message", "gone"}}, 404);
    missing.reasonPhrase = QByteArray();
    server.on("GET", "/api/created", created);
    server.on("GET", "/api/missing", missing);

    EXPECT_EQ(get(QStringLiteral("created")).statusMessage, QStringLiteral("Created"));
    try {
        (void)get(QStringLiteral("missing"));
        FAIL() << "no exception";
    } catch (const TransportError& error) {
        ASSERT_TRUE(error.response());
        EXPECT_EQ(error.response()->statusMessage, QStringLiteral("Not Found"));
        EXPECT_EQ(std::string(error.what()), "status 404 Not Found");
    }
}

TEST_F(ReplyIntegrityTest, HeadersWithLineBreaksAreRefusedBeforeSending)
{
    server.on("GET", "/api/get/items", FakeReply::json({{"status", 200}}));
    const std::vector<std::pair<QString, QString>> accounts{
        {QStringLiteral("token\r\nX-Injected: 1"), QStringLiteral("42")},
        {QStringLiteral("token"), QStringLiteral("42\nX-Injected: 1")},
    };
    for (const auto& [token, userId] : accounts) {
        signIn(token, userId);
        EXPECT_THROW((void)get(QStringLiteral("get/items")), TransportError);
    }
    signIn(QStringLiteral("token"), QStringLiteral("42"));
    for (const auto& header : std::vector<std::pair<QByteArray, QByteArray>>{{"X-Extra", "a\rX-Injected: 1"},
                                                                             {"X-Extra\nX-Injected", "1"}}) {
        RequestOptions options;
        options.extraHeaders = {header};
        EXPECT_THROW((void)ts::runTask(MainNetworkClient::shared().request(
                         RequestType::GET, QStringLiteral("get/items"), std::move(options))),
                     TransportError);
    }
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_EQ(get(QStringLiteral("get/items")).statusCode, 200);
}

TEST_F(ReplyIntegrityTest, AJsonEndpointWithoutAWholeJsonAnswerFailsWithTheStandardMessage)
{
    const auto requestCode = []() -> QCoro::Task<> {
        tk::Json queries = {{"phone", "9876543210"}, {"device_id", "d1"}};
        co_await NetworkHelper().requestOtpForLogin(std::move(queries));
    };
    for (const BrokenTransfer& broken : unanswered200s()) {
        server.on("GET", "/api/get/sendotp", broken.reply);
        try {
            ts::runTask(requestCode());
            ADD_FAILURE() << broken.name << ": the code counts as sent";
        } catch (const FetchDataException& error) {
            EXPECT_EQ(error.toString(), QStringLiteral("Some error occured")) << broken.name;
        }
    }
    server.on("GET", "/api/get/sendotp", FakeReply::json({{"status", 200}, {"message", "OTP sent"}}));
    EXPECT_NO_THROW(ts::runTask(requestCode()));
}

// A method that reads the status alone takes a 200 whatever its body.
TEST_F(ReplyIntegrityTest, AStatusOnlyEndpointStillTakesAnEmptyAnswer)
{
    server.on("POST", "/api/Test_Series/report_question", FakeReply::empty(200));
    tk::Json body = {{"user_id", "41"}, {"test_id", "t1"}, {"question_id", "q1"}, {"issue", "typo"}};
    EXPECT_TRUE(ts::runTask(NetworkHelper().reportQuestion(std::move(body))));
}

// The doubt service's form posts go out once too.
TEST_F(ReplyIntegrityTest, TheDoubtServiceNeverSendsAFormAgainAfterALostAnswer)
{
    server.on("POST", "/api/kept", FakeReply::json({{"status", 200}}));
    server.on("POST", "/api/lost", FakeReply::drop());
    const auto post = [](const char* path) {
        tk::Json body = {{"view_id", "v1"}, {"engage_time", "30"}};
        return ts::runTask(DoubtClient::shared().request(QString::fromLatin1(path), std::move(body)));
    };
    EXPECT_EQ(post("kept").statusCode, 200);
    expectNoAnswer([&post] { (void)post("lost"); }, "lost");
    for (const char* path : {"/api/kept", "/api/lost"}) {
        const QList<ts::RecordedRequest> sent = server.requestsTo(QString::fromLatin1(path));
        ASSERT_EQ(sent.size(), 1) << path;
        EXPECT_EQ(sent.constFirst().formValue(u"engage_time"), QStringLiteral("30")) << path;
    }
    EXPECT_EQ(server.requestsTo(u"/api/lost").constFirst().connection,
              server.requestsTo(u"/api/kept").constFirst().connection);
}
