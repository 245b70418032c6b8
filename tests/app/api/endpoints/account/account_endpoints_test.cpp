/*
 * Checks the account calls of NetworkHelper: logins, one-time codes, profile updates and password
 * changes. A table holds one row per call with its route, parameters, canned reply and expected
 * result, and a single test runs them all. The tests after it cover what a row can't show, mainly
 * the institute login, which also moves the app to another API root. That move may only happen
 * when the reply really signs someone in.
 */
#include "tests/app/api/endpoints/endpoint_table.h"

#include "app/api/custom_response_model.h"
#include "app/api/network_helper.h"
#include "app/models/accounts/otp_sign_in_response_model.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/models/accounts/update_response.h"
#include "tests/app/models/accounts/account_samples.h"
#include "tests/app/models/courses/course_samples.h"
#include "toolkit/json/format_error.h"
#include "toolkit/text/dart_text.h"

#include <array>
#include <functional>

namespace {

using ts::FakeReply;
using AccountEndpoints = ApiTest;

// The smallest successful reply, for calls that read no more than a message.
tk::Json envelope(const char* message)
{
    return {{"status", 200}, {"message", message}};
}

// Adds the sample user under "data". The login rows expect that user's id, "41".
tk::Json loginReply()
{
    return {{"status", 200}, {"message", "ok"}, {"data", samples::signInDataJson()}};
}

// An institute whose blank addresses leave the app where it is.
tk::Json instituteJson(const QString& apiUrl)
{
    // The database address has no closing slash, which lets the login test check that one is
    // added.
    return {{"name", "Northgate Academy"},
            {"picture", nullptr},
            {"api_url", apiUrl},
            {"availableCoursesType", "1"},
            {"firebase_details", {{"databaseURL", "http://127.0.0.1:9/northgate"}}}};
}

tk::Json instituteLoginReply(const QString& apiUrl = QString())
{
    // The institute goes under "app", beside the user in "data", so a test can spoil either part
    // and keep the other whole.
    tk::Json reply = loginReply();
    reply["app"] = instituteJson(apiUrl);
    return reply;
}

// Each row's call turns its result into text, so calls with different return types share one
// table. The lambdas capture nothing and take their parameters by value, so the coroutine owns
// what it needs while it is suspended. Rows set afterCreated where their error text differs, and
// the exact text counts: "Nope" and " Nope" are different expectations.
const auto kRows = std::to_array<EndpointRow>({
    {.method = "userLogin",
     .verb = "POST",
     .path = "post/userLogin",
     .carrier = Carrier::form,
     .params = {{"email", "asha@example.com"}, {"password", "pw"}, {"devicetoken", "push-1"}, {"mydeviceid", ""}},
     .reply = loginReply(),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_return (co_await NetworkHelper().userLogin(std::move(params))).userid;
     },
     .expected = "41",
     .afterCreated = "Nope"},
    {.method = "checkExistingUser",
     .verb = "GET",
     .path = "get/check_user_exist",
     .carrier = Carrier::query,
     .params = {{"email_or_phone", "9876543210"}},
     .reply = {{"status", 200}, {"message", ""}, {"data", true}},
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         // The result is a JSON boolean, so it is turned into text: true becomes "true".
         co_return tk::dartText(co_await NetworkHelper().checkExistingUser(params["email_or_phone"].get<QString>()));
     },
     .expected = "true"},
    {.method = "requestOtpForLogin",
     .verb = "GET",
     .path = "get/sendotp",
     .carrier = Carrier::query,
     .params = {{"phone", "9876543210"}, {"device_id", ""}, {"org_id", "7"}},
     .reply = envelope("sent"),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_await NetworkHelper().requestOtpForLogin(std::move(params));
         // The awaited call has no value to compare. Reaching this line means that it ended
         // without an exception, and the marker records that.
         co_return kDone;
     },
     .expected = kDone,
     .afterCreated = ""},
    {.method = "resendOTPWithCall",
     .verb = "POST",
     .path = "post/resend_otp_with_call",
     .carrier = Carrier::form,
     .params = {{"mobile", "9876543210"}, {"type", "voice"}},
     .reply = envelope("Calling"),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         // The message is the result here, so the expected text is the one in the canned envelope.
         co_return (co_await NetworkHelper().resendOTPWithCall(std::move(params))).message;
     },
     .expected = "Calling",
     .afterCreated = " Nope"},
    {.method = "verifyOtp",
     .verb = "GET",
     .path = "get/otpverify",
     .carrier = Carrier::query,
     .params = {{"useremail", "9876543210"}, {"otp", "1234"}, {"device_id", ""}, {"auth_type", "log_in"}},
     .reply = {{"status", 200}, {"message", "ok"}, {"user", samples::otpUserJson()}},
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         // This reply carries its user under "user" and not "data". The user is optional in the
         // model, and this row's reply always fills it before it is read.
         co_return (co_await NetworkHelper().verifyOtp(std::move(params))).user->userid;
     },
     .expected = "52",
     .afterCreated = "Nope"},
    {.method = "otpSignUp",
     .verb = "POST",
     .path = "post/update_profile",
     .carrier = Carrier::form,
     .params = {{"userid", "52"},
                {"name", "Asha"},
                {"phone", "9000000001"},
                {"state", "Kerala"},
                {"email", "a@example.com"},
                {"password", "pw"},
                {"district", "Kollam"},
                {"info_1", "batch A"}},
     .reply = envelope("ok"),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_await NetworkHelper().otpSignUp(std::move(params));
         // Sign-up also returns nothing, so the marker again stands for an end without an
         // exception.
         co_return kDone;
     },
     .expected = kDone,
     .afterCreated = " Nope"},
    {.method = "requestOtpForProfileUpdate",
     .verb = "GET",
     .path = "get/sendotpv2",
     .carrier = Carrier::query,
     .params = {{"phone", "9000000002"}, {"device_id", ""}},
     .reply = envelope("sent"),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_await NetworkHelper().requestOtpForProfileUpdate(std::move(params));
         co_return kDone;
     },
     .expected = kDone,
     .afterCreated = ""},
    {.method = "verifyOtpForProfileUpdate",
     .verb = "GET",
     .path = "get/otpverifywithoutuser",
     .carrier = Carrier::query,
     .params = {{"phone", "9000000002"}, {"otp", "1234"}, {"device_id", ""}, {"devicetoken", "t0k"}},
     .reply = {{"status", "200"}, {"message", "ok"}},
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         // The status is text in this reply and must come back unchanged as "200". The institute
         // login, by contrast, refuses a status given as text.
         co_return tk::dartText((co_await NetworkHelper().verifyOtpForProfileUpdate(std::move(params)))["status"]);
     },
     .expected = "200",
     .afterCreated = "Nope"},
    {.method = "postUpdateProfile",
     .verb = "POST",
     .path = "post/update_profilev3",
     .carrier = Carrier::form,
     .params = {{"name", "Asha"},
                {"phone", "9876543210"},
                {"userid", "41"},
                {"district", "Kollam"},
                {"mydeviceid", ""},
                {"update_type", "PROFILE_UPDATE"},
                {"devicetoken", "t0k"},
                {"photo_url", "https://cdn.example.com/p.png"}},
     .reply = {{"status", 200}, {"message", "ok"}, {"data", "Updated"}},
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         // Here "data" is plain text and not an object, and it is the part of the reply that the
         // row compares.
         co_return (co_await NetworkHelper().postUpdateProfile(std::move(params))).data;
     },
     .expected = "Updated"},
    {.method = "resetPassword",
     .verb = "GET",
     .path = "get/checkemailforresetpassword",
     .carrier = Carrier::query,
     .params = {{"useremail", "asha@example.com"}},
     .reply = envelope("Code sent"),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_return (co_await NetworkHelper().resetPassword(std::move(params))).message;
     },
     .expected = "Code sent"},
    {.method = "resetPasswordVerifyOtp",
     .verb = "GET",
     .path = "get/otpverify",
     .carrier = Carrier::query,
     .params = {{"useremail", "asha@example.com"}, {"otp", "1234"}},
     .reply = envelope("Verified"),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         // Shares its route with verifyOtp, but sends no device or auth type and reads a message
         // where the other reads a user.
         co_return (co_await NetworkHelper().resetPasswordVerifyOtp(std::move(params))).message;
     },
     .expected = "Verified"},
    {.method = "changePassword",
     .verb = "POST",
     .path = "post/changepasswordwithotpv3",
     .carrier = Carrier::form,
     .params = {{"useremail", "asha@example.com"}, {"otp", "1234"}, {"newpassword", "new-pw"}},
     .reply = envelope("Changed"),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_return (co_await NetworkHelper().changePassword(std::move(params))).message;
     },
     .expected = "Changed"},
    {.method = "disableAccount",
     .verb = "POST",
     .path = "post/disableUserAccount",
     .carrier = Carrier::form,
     .params = tk::Json::object(),
     .reply = envelope("Disabled"),
     .call = [](tk::Json) -> QCoro::Task<QString> { co_return (co_await NetworkHelper().disableAccount()).message; },
     .expected = "Disabled"},
    {.method = "HalvorineLogin",
     .verb = "POST",
     .path = "post/halvorineLogin",
     .carrier = Carrier::form,
     .params = {{"email", "asha@example.com"}, {"password", "pw"}, {"org_id", "7"}},
     .reply = instituteLoginReply(),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         // The institute's address is left at its default here, so this row covers the request and
         // the user id. The move to another root has its own test below.
         co_return (co_await NetworkHelper().HalvorineLogin(std::move(params))).userid;
     },
     .expected = "41",
     .afterCreated = "Nope"},
    {.method = "resetPasswordForHalvorine",
     .verb = "GET",
     .path = "get/checkemailforresetpasswordcoaching",
     .carrier = Carrier::query,
     .params = {{"useremail", "asha@example.com"}, {"org_id", "7"}},
     .reply = envelope("Code sent"),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         // The institute calls send "org_id" along with the fields of the ordinary ones and use
         // routes of their own.
         co_return (co_await NetworkHelper().resetPasswordForHalvorine(std::move(params))).message;
     },
     .expected = "Code sent"},
    {.method = "HalvorineResetPasswordVerifyOtp",
     .verb = "GET",
     .path = "get/otpverifycoaching",
     .carrier = Carrier::query,
     .params = {{"useremail", "asha@example.com"}, {"otp", "1234"}, {"org_id", "7"}},
     .reply = envelope("Verified"),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         // This call is the one whose error text is the entire reply body, hence wholeBody()
         // below. It also accepts a 203, which a separate test checks.
         co_return (co_await NetworkHelper().HalvorineResetPasswordVerifyOtp(std::move(params))).message;
     },
     .expected = "Verified",
     .afterCreated = wholeBody(kRefusal)},
    {.method = "HalvorineChangePassword",
     .verb = "POST",
     .path = "post/changepasswordwithotpv3coaching",
     .carrier = Carrier::form,
     .params = {{"useremail", "asha@example.com"}, {"otp", "1234"}, {"newpassword", "new-pw"}, {"org_id", "7"}},
     .reply = envelope("Changed"),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_return (co_await NetworkHelper().HalvorineChangePassword(std::move(params))).message;
     },
     .expected = "Changed"},
});

// The login shared by the institute tests. The body is moved into the call and the result awaited
// here, so callers need only supply the route.
QCoro::Task<SignInData> instituteLogin()
{
    tk::Json body = {{"email", "asha@example.com"}, {"password", "pw"}, {"org_id", "7"}};
    co_return co_await NetworkHelper().HalvorineLogin(std::move(body));
}

} // namespace

TEST_F(AccountEndpoints, EachSendsItsRowAndReadsItsReply)
{
    expectRows(server, kRows, {.createdReply = kRefusal});
}

TEST_F(AccountEndpoints, TheInstituteLoginMovesTheAppToTheInstituteBeforeItSignsIn)
{
    // The institute's root is another path on the same loopback server, so the move can be told
    // from apiRoot() without a second server.
    const QString instituteRoot = server.url(QStringLiteral("northgate/")).toString();
    server.on("POST", "/api/post/halvorineLogin",
              FakeReply::json(instituteLoginReply(samples::enciphered(instituteRoot))));

    // The task is run to its end before the configuration is read. The token comes from the sample
    // user, which shows that the sign-in finished as well as the move.
    EXPECT_EQ(ts::runTask(instituteLogin()).token, QStringLiteral("t0k"));
    const FlavorConfig& config = FlavorConfig::instance();
    EXPECT_EQ(config.baseUrl, instituteRoot);
    // The reply gave this address without the closing slash, so the slash was added on the way
    // into the configuration.
    EXPECT_EQ(config.firebaseUrl, QStringLiteral("http://127.0.0.1:9/northgate/"));
    // The institute is also kept in the store, so the key's presence is part of a finished login.
    EXPECT_TRUE(LocalRepo::hasKey(local_repo_keys::kHalvorineData));
}

TEST_F(AccountEndpoints, AnInstituteLoginThatSignsNobodyInLeavesTheAppWhereItWas)
{
    // The replies carry a usable institute address, so the app would have somewhere to move to.
    // Only the failed sign-in may hold it back.
    const QString instituteRoot = samples::enciphered(server.url(QStringLiteral("northgate/")).toString());
    tk::Json refused = instituteLoginReply(instituteRoot);
    refused["status"] = 401;
    refused["message"] = "Denied";
    // Copied after the message was changed, so both refusals expect " Denied". The difference is
    // the status: the number 401 in one and the text "200" in the other, which does not count as
    // 200.
    tk::Json statusAsText = refused;
    statusAsText["status"] = "200";
    // The status is good but the user is missing, so this reply fails on its shape and not as a
    // refusal.
    tk::Json withoutUser = instituteLoginReply(instituteRoot);
    withoutUser.erase("data");

    for (const tk::Json& reply : {refused, statusAsText}) {
        server.on("POST", "/api/post/halvorineLogin", FakeReply::json(reply));
        try {
            (void)ts::runTask(instituteLogin());
            ADD_FAILURE() << "no error for " << reply.dump();
        } catch (const UnauthorisedException& error) {
            EXPECT_EQ(error.toString(), QStringLiteral(" Denied"));
        }
    }
    // Sent outside the loop because it expects a different exception type.
    server.on("POST", "/api/post/halvorineLogin", FakeReply::json(withoutUser));
    EXPECT_THROW((void)ts::runTask(instituteLogin()), tk::FormatError);

    // Checked after all three replies: had any one of them moved the app or stored the institute,
    // it would still show here.
    EXPECT_EQ(FlavorConfig::instance().baseUrl, apiRoot());
    EXPECT_FALSE(LocalRepo::hasKey(local_repo_keys::kHalvorineData));
}

TEST_F(AccountEndpoints, TheInstituteCodeCheckTakes203AsAcceptance)
{
    // 203 is a success for this call alone among those tested here, while the general endpoint
    // rule accepts only 200.
    server.on("GET", "/api/get/otpverifycoaching", FakeReply::json(envelope("Verified"), 203));
    tk::Json queries = {{"useremail", "asha@example.com"}, {"otp", "1234"}, {"org_id", "7"}};
    EXPECT_EQ(ts::runTask(NetworkHelper().HalvorineResetPasswordVerifyOtp(std::move(queries))).message,
              QStringLiteral("Verified"));
}

TEST_F(AccountEndpoints, AnExistenceCheckNeedsABoolean)
{
    // The text "true" must not pass for the boolean, or a wrongly typed answer would be taken as
    // an existing user.
    server.on("GET", "/api/get/check_user_exist",
              FakeReply::json({{"status", 200}, {"message", ""}, {"data", "true"}}));
    EXPECT_THROW((void)ts::runTask(NetworkHelper().checkExistingUser(QStringLiteral("x"))), tk::FormatError);
}

TEST_F(AccountEndpoints, RefusedLoginsWithoutABodyFailToParse)
{
    // Each lambda drops its result, so calls with different return types fit one array. Empty
    // parameters are enough because the reply does not depend on them.
    const std::function<QCoro::Task<>()> calls[] = {
        []() -> QCoro::Task<> { (void)co_await NetworkHelper().userLogin(tk::Json::object()); },
        []() -> QCoro::Task<> { (void)co_await NetworkHelper().verifyOtp(tk::Json::object()); },
        []() -> QCoro::Task<> { (void)co_await NetworkHelper().HalvorineLogin(tk::Json::object()); },
    };
    // One prefix route answers both the POST logins and the GET code check with an empty 401.
    server.onPrefix("*", "/api/", FakeReply::empty(401));
    for (const auto& call : calls)
        EXPECT_THROW(ts::runTask(call()), tk::FormatError);
    // These calls try to read the body of a 401, so an empty one ends as a format error and not as
    // an unauthorised error. The session hook still fires once per call, three in all.
    EXPECT_EQ(sessionExpiredCalls, 3);
}

TEST_F(AccountEndpoints, TheSignUpKeepsTheUsersOwnCredentialsInReviewMode)
{
    // Review mode is on before the call, with the user's token already stored, so the request has
    // to choose between the two sets of credentials.
    FlavorConfig::instance().testMode = true;
    signIn(QStringLiteral("user-token"), QStringLiteral("52"));
    server.on("POST", "/api/post/update_profile", FakeReply::json(envelope("ok")));

    ts::runTask(NetworkHelper().otpSignUp(tk::Json::object()));
    // Stops the test here if nothing was sent, since front() on an empty list would be invalid.
    ASSERT_EQ(server.requestCount(), 1);
    EXPECT_EQ(server.requests().front().header("Authorization"), "user-token");
}
