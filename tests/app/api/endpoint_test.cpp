/*
 * Checks what an endpoint call returns on success and which exception and text it gives on
 * failure. The plain tests build exceptions and result models directly, while the fixture tests
 * send a real request to the loopback server, so the same text rules are seen from both ends. An
 * HTTP status other than 200 is refused even when the body claims success. Bodies of the wrong
 * shape give format errors that name the place.
 */
#include "tests/app/api/api_fixture.h"

#include "app/api/custom_network_exception.h"
#include "app/api/custom_response_model.h"
#include "app/api/endpoint.h"
#include "app/api/general_exception.h"
#include "toolkit/json/format_error.h"

#include <nlohmann/json.hpp>

namespace {

using ts::FakeReply;

// The path is relative to the API root, so "get/items" is asked for at "/api/get/items".
const Endpoint kItems{.label = QStringLiteral("getItems"), .path = QStringLiteral("get/items")};

// Returns the error's text, or a marker when the call succeeds. The marker is needed because an
// error's own text may be empty, as with ErrorText::None.
QString failureText(const Endpoint& endpoint)
{
    try {
        (void)ts::runTask(callEndpoint(endpoint));
    } catch (const CustomNetworkException& error) {
        return error.toString();
    }
    return QStringLiteral("<no error>");
}

// Works on a copy, so the shared endpoint keeps its default error text.
Endpoint withErrorText(Endpoint::ErrorText errorText)
{
    Endpoint endpoint = kItems;
    endpoint.errorText = errorText;
    return endpoint;
}

} // namespace

TEST(ApiErrorTexts, FollowPrefixAndMessageRules)
{
    // Bad request and unauthorised errors put one space before their message, while
    // CustomException adds none. A missing or null message gives no text, not even the space.
    // Objects are written without quotes around keys and text.
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        {BadRequestException(tk::Json(QStringLiteral("Not Found"))).toString(), QStringLiteral(" Not Found")},
        {BadRequestException().toString(), QString()},
        {BadRequestException(tk::Json()).toString(), QString()},
        {BadRequestException(tk::Json::parse(R"({"status":0,"message":"x"})")).toString(),
         QStringLiteral(" {status: 0, message: x}")},
        {UnauthorisedException(tk::Json(QStringLiteral("Wrong institute"))).toString(),
         QStringLiteral(" Wrong institute")},
        {CustomException(tk::Json(QStringLiteral("Invalid OTP"))).toString(), QStringLiteral("Invalid OTP")},
        {CustomException(tk::Json(12)).toString(), QStringLiteral("12")},
        {FetchDataException().toString(), QStringLiteral("Some error occured")},
        {GeneralException(tk::Json(QStringLiteral("No File Url Found"))).toString(),
         QStringLiteral("Exception: No File Url Found")},
        {GeneralException().toString(), QStringLiteral("Exception")},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
    // Checks that what() carries text beyond ASCII as UTF-8, matching this source literal.
    EXPECT_STREQ(CustomException(tk::Json(QStringLiteral("é"))).what(), "é");
}

TEST(ApiErrorTexts, FetchDataExceptionReadsTheReply)
{
    const auto reply = [](int status, tk::Json body, QString reason = QStringLiteral("Internal Server Error")) {
        return FetchDataException(ApiResponse{.statusCode = status, .statusMessage = reason, .data = std::move(body)})
            .toString();
    };
    // For 429 and 403 the status picks the text and the body's message is ignored.
    EXPECT_EQ(reply(429, tk::Json::parse(R"({"message":"slow"})")),
              QStringLiteral("Too many requests! Please try again after sometime."));
    EXPECT_EQ(reply(403, tk::Json::parse(R"({"message":"x"})")), QStringLiteral("Access forbidden"));
    // For other failures a text message in the body comes first, ahead of the HTTP reason.
    EXPECT_EQ(reply(500, tk::Json::parse(R"({"message":"Database down"})")), QStringLiteral("Database down"));
    EXPECT_EQ(reply(500, tk::Json(QStringLiteral("<html>"))), QStringLiteral("Internal Server Error"));
    EXPECT_EQ(reply(500, tk::Json::parse(R"([1])")), QStringLiteral("Internal Server Error"));
    // A message of the wrong type falls back to the HTTP reason, as do bodies that are text or a
    // list. If that reason is empty too, the general text is used.
    EXPECT_EQ(reply(500, tk::Json::parse(R"({"message":5})")), QStringLiteral("Internal Server Error"));
    EXPECT_EQ(reply(500, tk::Json::parse(R"({"message":5})"), QString()), QStringLiteral("Some error occured"));
    // An object without a message, or a null body, gives the general text even though a reason is
    // present.
    EXPECT_EQ(reply(500, tk::Json::parse(R"({"other":1})")), QStringLiteral("Some error occured"));
    EXPECT_EQ(reply(500, tk::Json()), QStringLiteral("Some error occured"));
}

TEST_F(ApiTest, EndpointsAcceptOnly200)
{
    server.on("GET", "/api/get/items", FakeReply::json({{"status", 200}, {"data", {1, 2}}}));
    EXPECT_EQ(ts::runTask(callEndpoint(kItems))["data"][1], 2);

    server.on("GET", "/api/get/items", FakeReply::json({{"status", 200}, {"message", "made"}}, 201));
    // The same 201 reply yields four texts: by default the HTTP reason, then the body's message,
    // the whole body, or nothing, depending on errorText.
    EXPECT_EQ(failureText(kItems), QStringLiteral(" Created"));
    EXPECT_EQ(failureText(withErrorText(Endpoint::ErrorText::BodyMessage)), QStringLiteral(" made"));
    EXPECT_EQ(failureText(withErrorText(Endpoint::ErrorText::WholeBody)),
              QStringLiteral(" {status: 200, message: made}"));
    EXPECT_EQ(failureText(withErrorText(Endpoint::ErrorText::None)), QString());

    server.on("GET", "/api/get/items", FakeReply::empty(401));
    // An empty 401 gets a fixed session text in place of the bare HTTP reason, and the hook must
    // fire once for the one request.
    EXPECT_EQ(failureText(kItems), QStringLiteral(" Unauthorized - Session expired"));
    EXPECT_EQ(sessionExpiredCalls, 1);
}

TEST_F(ApiTest, TransportFailuresBecomeFetchDataExceptions)
{
    const struct {
        FakeReply reply;
        QString expected;
    } cases[] = {
        {FakeReply::json({{"message", "ignored"}}, 403), QStringLiteral("Access forbidden")},
        {FakeReply::json({{"message", "ignored"}}, 429),
         QStringLiteral("Too many requests! Please try again after sometime.")},
        {FakeReply::json({{"message", "Server is busy"}}, 500), QStringLiteral("Server is busy")},
        {FakeReply::text("oops", 500), QStringLiteral("Internal Server Error")},
        {FakeReply::drop(), QStringLiteral("Some error occured")},
    };
    // Setting the route again replaces the previous reply, so each case sees only its own.
    for (const auto& [reply, expected] : cases) {
        server.on("GET", "/api/get/items", reply);
        try {
            (void)ts::runTask(callEndpoint(kItems));
            ADD_FAILURE() << "no exception for " << expected.toStdString();
        } catch (const FetchDataException& error) {
            EXPECT_EQ(error.toString(), expected);
        }
    }
}

TEST(EndpointResults, ShapeMismatchesAreFormatErrors)
{
    using namespace endpoint_result;
    EXPECT_THROW((void)data(tk::Json::parse("[1]")), tk::FormatError);
    EXPECT_THROW((void)objectBody(tk::Json(QStringLiteral("text"))), tk::FormatError);
    // A missing "data" key reads as null and is accepted, whereas a body that is no object is
    // refused.
    EXPECT_TRUE(data(tk::Json::parse(R"({"status":200})")).is_null());
    EXPECT_THROW((void)listAt(tk::Json::parse(R"({"data":{}})"), "data"), tk::FormatError);
    try {
        (void)listFromData<CustomResponseModel>(tk::Json::parse(R"({"data":[{"status":1},{"status":"x"}]})"));
        FAIL() << "no exception";
    } catch (const tk::FormatError& error) {
        // The path counts from zero: the first entry is fine and the second, "data[1]", has text
        // where its status should be a number.
        EXPECT_EQ(error.path(), "data[1].status");
    }
}

TEST(CustomResponseModelTest, ReadsTheEnvelope)
{
    const auto parse = [](const char* text) { return CustomResponseModel::fromJson(tk::Json::parse(text)); };
    // "msg" is read only when "message" is absent. If both are there, "message" wins, and with
    // neither the text is empty.
    EXPECT_EQ(parse(R"({"status":200,"msg":"from msg","data":[1]})").message, QStringLiteral("from msg"));
    EXPECT_EQ(parse(R"({"status":200,"message":"m","msg":"n"})").message, QStringLiteral("m"));
    EXPECT_EQ(parse(R"({"status":200})").message, QString());
    EXPECT_TRUE(parse(R"({"status":200})").data.is_null());
    // A status must be a whole number, so "200" and 200.0 both fail. A message may be absent, but
    // once present it must be text, so null fails too.
    for (const char* bad : {R"({"status":"200"})", R"({"status":200.0})", R"({"status":200,"message":null})",
                            R"({"status":200,"msg":3})", R"({})"})
        EXPECT_THROW((void)parse(bad), tk::FormatError) << bad;
    // Written out, the fields come in a fixed order whatever the input order was, and text read
    // from "msg" goes out as "message".
    EXPECT_EQ(tk::dumpJson(parse(R"({"data":{"a":1},"msg":"x","status":7})").toJson()),
              R"({"status":7,"message":"x","data":{"a":1}})");
}
