#include "tests/app/api/endpoints/account/endpoint_rows.h"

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

tk::Json envelope(const char* message)
{
    return {{"status", 200}, {"message", message}};
}

tk::Json loginReply()
{
    return {{"status", 200}, {"message", "ok"}, {"data", samples::signInDataJson()}};
}

// An institute whose blank addresses leave the app where it is.
tk::Json instituteJson(const QString& apiUrl)
{
    return {{"name", "Northgate Academy"},
            {"picture", nullptr},
            {"api_url", apiUrl},
            {"availableCoursesType", "1"},
            {"firebase_details", {{"databaseURL", "http://127.0.0.1:9/northgate"}}}};
}

tk::Json instituteLoginReply(const QString& apiUrl = QString())
{
    tk::Json reply = loginReply();
    reply["app"] = instituteJson(apiUrl);
    return reply;
}

const auto kRows = std::to_array<EndpointRow>({
    {"userLogin",
     "POST",
     "post/userLogin",
     Carrier::form,
     {{"email", "asha@example.com"}, {"password", "pw"}, {"devicetoken", "push-1"}, {"mydeviceid", ""}},
     loginReply(),
     [](tk::Json params) -> QCoro::Task<QString> {
         co_return (co_await NetworkHelper().userLogin(std::move(params))).userid;
     },
     "41",
     "Nope"},
    {"checkExistingUser",
     "GET",
     "get/check_user_exist",
     Carrier::query,
     {{"email_or_phone", "9876543210"}},
     {{"status", 200}, {"message", ""}, {"data", true}},
     [](tk::Json params) -> QCoro::Task<QString> {
         co_return tk::dartText(co_await NetworkHelper().checkExistingUser(params["email_or_phone"].get<QString>()));
     },
     "true"},
    {"requestOtpForLogin",
     "GET",
     "get/sendotp",
     Carrier::query,
     {{"phone", "9876543210"}, {"device_id", ""}, {"org_id", "7"}},
     envelope("sent"),
     [](tk::Json params) -> QCoro::Task<QString> {
         co_await NetworkHelper().requestOtpForLogin(std::move(params));
         co_return kDone;
     },
     kDone,
     ""},
    {"resendOTPWithCall",
     "POST",
     "post/resend_otp_with_call",
     Carrier::form,
     {{"mobile", "9876543210"}, {"type", "voice"}},
     envelope("Calling"),
     [](tk::Json params) -> QCoro::Task<QString> {
         co_return (co_await NetworkHelper().resendOTPWithCall(std::move(params))).message;
     },
     "Calling",
     " Nope"},
    {"verifyOtp",
     "GET",
     "get/otpverify",
     Carrier::query,
     {{"useremail", "9876543210"}, {"otp", "1234"}, {"device_id", ""}, {"auth_type", "log_in"}},
     {{"status", 200}, {"message", "ok"}, {"user", samples::otpUserJson()}},
     [](tk::Json params) -> QCoro::Task<QString> {
         co_return (co_await NetworkHelper().verifyOtp(std::move(params))).user->userid;
     },
     "52",
     "Nope"},
    {"otpSignUp",
     "POST",
     "post/update_profile",
     Carrier::form,
     {{"userid", "52"},
      {"name", "Asha"},
      {"phone", "9000000001"},
      {"state", "Kerala"},
      {"email", "a@example.com"},
      {"password", "pw"},
      {"district", "Kollam"},
      {"info_1", "batch A"}},
     envelope("ok"),
     [](tk::Json params) -> QCoro::Task<QString> {
         co_await NetworkHelper().otpSignUp(std::move(params));
         co_return kDone;
     },
     kDone,
     " Nope"},
    {"requestOtpForProfileUpdate",
     "GET",
     "get/sendotpv2",
     Carrier::query,
     {{"phone", "9000000002"}, {"device_id", ""}},
     envelope("sent"),
     [](tk::Json params) -> QCoro::Task<QString> {
         co_await NetworkHelper().requestOtpForProfileUpdate(std::move(params));
         co_return kDone;
     },
     kDone,
     ""},
    {"verifyOtpForProfileUpdate",
     "GET",
     "get/otpverifywithoutuser",
     Carrier::query,
     {{"phone", "9000000002"}, {"otp", "1234"}, {"device_id", ""}, {"devicetoken", "t0k"}},
     {{"status", "200"}, {"message", "ok"}},
     [](tk::Json params) -> QCoro::Task<QString> {
         co_return tk::dartText((co_await NetworkHelper().verifyOtpForProfileUpdate(std::move(params)))["status"]);
     },
     "200",
     "Nope"},
    {"postUpdateProfile",
     "POST",
     "post/update_profilev3",
     Carrier::form,
     {{"name", "Asha"},
      {"phone", "9876543210"},
      {"userid", "41"},
      {"district", "Kollam"},
      {"mydeviceid", ""},
      {"update_type", "PROFILE_UPDATE"},
      {"devicetoken", "t0k"},
      {"photo_url", "https://cdn.example.com/p.png"}},
     {{"status", 200}, {"message", "ok"}, {"data", "Updated"}},
     [](tk::Json params) -> QCoro::Task<QString> {
         co_return (co_await NetworkHelper().postUpdateProfile(std::move(params))).data;
     },
     "Updated"},
    {"resetPassword",
     "GET",
     "get/checkemailforresetpassword",
     Carrier::query,
     {{"useremail", "asha@example.com"}},
     envelope("Code sent"),
     [](tk::Json params) -> QCoro::Task<QString> {
         co_return (co_await NetworkHelper().resetPassword(std::move(params))).message;
     },
     "Code sent"},
    {"resetPasswordVerifyOtp",
     "GET",
     "get/otpverify",
     Carrier::query,
     {{"useremail", "asha@example.com"}, {"otp", "1234"}},
     envelope("Verified"),
     [](tk::Json params) -> QCoro::Task<QString> {
         co_return (co_await NetworkHelper().resetPasswordVerifyOtp(std::move(params))).message;
     },
     "Verified"},
    {"changePassword",
     "POST",
     "post/changepasswordwithotpv3",
     Carrier::form,
     {{"useremail", "asha@example.com"}, {"otp", "1234"}, {"newpassword", "new-pw"}},
     envelope("Changed"),
     [](tk::Json params) -> QCoro::Task<QString> {
         co_return (co_await NetworkHelper().changePassword(std::move(params))).message;
     },
     "Changed"},
    {"disableAccount", "POST", "post/disableUserAccount", Carrier::form, tk::Json::object(), envelope("Disabled"),
     [](tk::Json) -> QCoro::Task<QString> { co_return (co_await NetworkHelper().disableAccount()).message; },
     "Disabled"},
    {"HalvorineLogin",
     "POST",
     "post/halvorineLogin",
     Carrier::form,
     {{"email", "asha@example.com"}, {"password", "pw"}, {"org_id", "7"}},
     instituteLoginReply(),
     [](tk::Json params) -> QCoro::Task<QString> {
         co_return (co_await NetworkHelper().HalvorineLogin(std::move(params))).userid;
     },
     "41",
     "Nope"},
    {"resetPasswordForHalvorine",
     "GET",
     "get/checkemailforresetpasswordcoaching",
     Carrier::query,
     {{"useremail", "asha@example.com"}, {"org_id", "7"}},
     envelope("Code sent"),
     [](tk::Json params) -> QCoro::Task<QString> {
         co_return (co_await NetworkHelper().resetPasswordForHalvorine(std::move(params))).message;
     },
     "Code sent"},
    {"HalvorineResetPasswordVerifyOtp",
     "GET",
     "get/otpverifycoaching",
     Carrier::query,
     {{"useremail", "asha@example.com"}, {"otp", "1234"}, {"org_id", "7"}},
     envelope("Verified"),
     [](tk::Json params) -> QCoro::Task<QString> {
         co_return (co_await NetworkHelper().HalvorineResetPasswordVerifyOtp(std::move(params))).message;
     },
     "Verified",
     kRefusalAsWholeBody},
    {"HalvorineChangePassword",
     "POST",
     "post/changepasswordwithotpv3coaching",
     Carrier::form,
     {{"useremail", "asha@example.com"}, {"otp", "1234"}, {"newpassword", "new-pw"}, {"org_id", "7"}},
     envelope("Changed"),
     [](tk::Json params) -> QCoro::Task<QString> {
         co_return (co_await NetworkHelper().HalvorineChangePassword(std::move(params))).message;
     },
     "Changed"},
});

QCoro::Task<SignInData> instituteLogin()
{
    tk::Json body = {{"email", "asha@example.com"}, {"password", "pw"}, {"org_id", "7"}};
    co_return co_await NetworkHelper().HalvorineLogin(std::move(body));
}

} // namespace

TEST_F(AccountEndpoints, EachSendsItsRowAndReadsItsReply)
{
    expectRows(server, kRows);
}

TEST_F(AccountEndpoints, TheInstituteLoginMovesTheAppToTheInstituteBeforeItSignsIn)
{
    const QString instituteRoot = server.url(QStringLiteral("northgate/")).toString();
    server.on("POST", "/api/post/halvorineLogin",
              FakeReply::json(instituteLoginReply(samples::enciphered(instituteRoot))));

    EXPECT_EQ(ts::runTask(instituteLogin()).token, QStringLiteral("t0k"));
    const FlavorConfig& config = FlavorConfig::instance();
    EXPECT_EQ(config.baseUrl, instituteRoot);
    EXPECT_EQ(config.firebaseUrl, QStringLiteral("http://127.0.0.1:9/northgate/"));
    EXPECT_TRUE(LocalRepo::hasKey(local_repo_keys::kHalvorineData));
}

TEST_F(AccountEndpoints, AnInstituteLoginThatSignsNobodyInLeavesTheAppWhereItWas)
{
    const QString instituteRoot = samples::enciphered(server.url(QStringLiteral("northgate/")).toString());
    tk::Json refused = instituteLoginReply(instituteRoot);
    refused["status"] = 401;
    refused["message"] = "Denied";
    tk::Json statusAsText = refused;
    statusAsText["status"] = "200";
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
    server.on("POST", "/api/post/halvorineLogin", FakeReply::json(withoutUser));
    EXPECT_THROW((void)ts::runTask(instituteLogin()), tk::FormatError);

    EXPECT_EQ(FlavorConfig::instance().baseUrl, apiRoot());
    EXPECT_FALSE(LocalRepo::hasKey(local_repo_keys::kHalvorineData));
}

TEST_F(AccountEndpoints, TheInstituteCodeCheckTakes203AsAcceptance)
{
    server.on("GET", "/api/get/otpverifycoaching", FakeReply::json(envelope("Verified"), 203));
    tk::Json queries = {{"useremail", "asha@example.com"}, {"otp", "1234"}, {"org_id", "7"}};
    EXPECT_EQ(ts::runTask(NetworkHelper().HalvorineResetPasswordVerifyOtp(std::move(queries))).message,
              QStringLiteral("Verified"));
}

TEST_F(AccountEndpoints, AnExistenceCheckNeedsABoolean)
{
    server.on("GET", "/api/get/check_user_exist",
              FakeReply::json({{"status", 200}, {"message", ""}, {"data", "true"}}));
    EXPECT_THROW((void)ts::runTask(NetworkHelper().checkExistingUser(QStringLiteral("x"))), tk::FormatError);
}

TEST_F(AccountEndpoints, RefusedLoginsWithoutABodyFailToParse)
{
    const std::function<QCoro::Task<>()> calls[] = {
        []() -> QCoro::Task<> { (void)co_await NetworkHelper().userLogin(tk::Json::object()); },
        []() -> QCoro::Task<> { (void)co_await NetworkHelper().verifyOtp(tk::Json::object()); },
        []() -> QCoro::Task<> { (void)co_await NetworkHelper().HalvorineLogin(tk::Json::object()); },
    };
    server.onPrefix("*", "/api/", FakeReply::empty(401));
    for (const auto& call : calls)
        EXPECT_THROW(ts::runTask(call()), tk::FormatError);
    EXPECT_EQ(sessionExpiredCalls, 3);
}

TEST_F(AccountEndpoints, TheSignUpKeepsTheUsersOwnCredentialsInReviewMode)
{
    FlavorConfig::instance().testMode = true;
    signIn(QStringLiteral("user-token"), QStringLiteral("52"));
    server.on("POST", "/api/post/update_profile", FakeReply::json(envelope("ok")));

    ts::runTask(NetworkHelper().otpSignUp(tk::Json::object()));
    ASSERT_EQ(server.requestCount(), 1);
    EXPECT_EQ(server.requests().front().header("Authorization"), "user-token");
}
