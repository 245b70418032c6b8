#include "app/blocs/otp_authentication/otp_authentication_bloc.h"

#include "app/models/accounts/otp_sign_in_user_model.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "tests/app/blocs/authentication_fixture.h"
#include "tests/app/models/accounts/account_samples.h"
#include "toolkit/bloc/bloc_recorder.h"

#include <functional>
#include <optional>
#include <vector>

namespace {

using ts::FakeReply;
using OtpAuthenticationBlocTest = AuthenticationTest;

// The OTP user of the samples with a usable name.
tk::Json namedOtpUser(tk::Json name = "Ravi")
{
    tk::Json user = samples::otpUserJson();
    user["name"] = std::move(name);
    user["email"] = "ravi@example.com";
    return user;
}

tk::Json otpReply(tk::Json status, std::optional<tk::Json> user)
{
    tk::Json reply = {{"status", std::move(status)}, {"message", "verified"}, {"data", nullptr}};
    reply["user"] = user.value_or(tk::Json());
    return reply;
}

std::vector<OtpAuthenticationState> otpStatesAfter(OtpAuthenticationBloc& bloc, OtpAuthenticationEvent event,
                                                   std::size_t count)
{
    const tk::BlocRecorder<OtpAuthenticationState> recorder(bloc);
    bloc.add(std::move(event));
    (void)ts::waitFor([&recorder, count] { return recorder.states().size() >= count; });
    return recorder.states();
}

OtpAuthenticationState error(const char* text)
{
    return OtpAuthenticationError{.message = QString::fromUtf8(text)};
}

struct OtpCase {
    const char* name;
    OtpAuthenticationEvent event;
    const char* method;
    const char* path;
    FakeReply reply;
    std::vector<OtpAuthenticationState> states;
    // Checked after the states; none checks nothing.
    std::function<void()> after;
};

const OtpAuthenticationState kLoading = OtpAuthLoading{};

TEST_F(OtpAuthenticationBlocTest, EachEventEndsInItsOutcome)
{
    const OtpSignInUserModel ravi = OtpSignInUserModel::fromJson(namedOtpUser());
    const auto storedAsSignedIn = [] {
        EXPECT_TRUE(signedIn());
        EXPECT_EQ(loginDevice(QStringLiteral("52")), deviceId());
    };
    const auto storedAsIncomplete = [] {
        EXPECT_FALSE(signedIn()) << "USER_DATA untouched";
        EXPECT_TRUE(LocalRepo::hasKey(local_repo_keys::kIncompleteUserData));
        EXPECT_EQ(LocalRepo().getUserId(), QStringLiteral("52"));
        EXPECT_EQ(loginDevice(QStringLiteral("52")), deviceId()) << "written for the sign-up to come";
    };
    const auto nothingStored = [] {
        EXPECT_FALSE(signedIn());
        EXPECT_FALSE(LocalRepo::hasKey(local_repo_keys::kIncompleteUserData));
    };
    const VerifyOtp login{
        .userEmailOrPhone = QStringLiteral("9000000001"), .otp = QStringLiteral("1234"), .isLogin = true};

    const std::vector<OtpCase> cases = {
        {"code sent",
         RequestOtp{.phone = QStringLiteral("ravi@example.com")},
         "GET",
         "get/sendotp",
         FakeReply::json({{"status", 200}}),
         {kLoading, OtpSent{}},
         {}},
        {"code not sent",
         RequestOtp{.phone = QStringLiteral("9000000001")},
         "GET",
         "get/sendotp",
         FakeReply::json({{"status", 500}, {"message", "SMS gateway down"}}, 500),
         {kLoading, error("SMS gateway down")},
         {}},
        {"login with a named account, status as a number",
         login,
         "GET",
         "get/otpverify",
         FakeReply::json(otpReply(200, namedOtpUser())),
         {kLoading, ValidOtp{.user = ravi}},
         storedAsSignedIn},
        {"status as the text 200",
         login,
         "GET",
         "get/otpverify",
         FakeReply::json(otpReply("200", namedOtpUser())),
         {kLoading, InvalidOtp{}},
         nothingStored},
        {"status 400",
         login,
         "GET",
         "get/otpverify",
         FakeReply::json(otpReply(400, std::nullopt)),
         {kLoading, InvalidOtp{}},
         nothingStored},
        {"a name of \"User \"",
         login,
         "GET",
         "get/otpverify",
         FakeReply::json(otpReply(200, namedOtpUser("User "))),
         {kLoading, IncompleteUser{}},
         storedAsIncomplete},
        {"a blank name",
         login,
         "GET",
         "get/otpverify",
         FakeReply::json(otpReply(200, namedOtpUser(" "))),
         {kLoading, IncompleteUser{}},
         storedAsIncomplete},
        {"accepted without a user",
         login,
         "GET",
         "get/otpverify",
         FakeReply::json(otpReply(200, std::nullopt)),
         {kLoading, error(R"("user": expected an object, got null)")},
         nothingStored},
        {"a user id that is a number",
         login,
         "GET",
         "get/otpverify",
         FakeReply::json(otpReply(200,
                                  [] {
                                      tk::Json user = namedOtpUser();
                                      user["userid"] = 52;
                                      return user;
                                  }())),
         {kLoading, error(R"("userid": expected a string, got an integer)")},
         nothingStored},
        {"a taken phone number",
         login,
         "GET",
         "get/otpverify",
         FakeReply::empty(102),
         {kLoading, error("Phone Number already registered")},
         nothingStored},
        {"an unreadable answer",
         login,
         "GET",
         "get/otpverify",
         FakeReply::jsonText(R"({"status":200,"user":)"),
         {},
         nothingStored},
        {"code resent",
         ResendOtpVia{.type = QStringLiteral("text"), .mobile = QStringLiteral("9000000001")},
         "POST",
         "post/resend_otp_with_call",
         FakeReply::json({{"status", 200}, {"msg", "OTP sent again"}}),
         {OtpResent{.message = QStringLiteral("OTP sent again")}},
         {}},
        {"code marked invalid", OTPInvalid{}, nullptr, nullptr, {}, {InvalidOtp{}}, {}},
        {"institute code sent",
         RequestOtpForHalvorine{.phone = QStringLiteral("9000000001"), .orgId = 7},
         "GET",
         "get/sendotp",
         FakeReply::json({{"status", 200}}),
         {kLoading, OtpSent{}},
         {}},
    };

    for (const OtpCase& test : cases) {
        SCOPED_TRACE(test.name);
        (void)LocalRepo().clearData(true);
        server.clearRequests();
        if (test.method)
            server.on(test.method, QStringLiteral("/api/") + QString::fromUtf8(test.path), test.reply);
        OtpAuthenticationBloc bloc{NetworkHelper()};
        const std::vector<OtpAuthenticationState> states =
            otpStatesAfter(bloc, test.event, test.states.empty() ? 2 : test.states.size());
        if (test.states.empty()) {
            ASSERT_EQ(states.size(), 2U);
            EXPECT_TRUE(std::holds_alternative<OtpAuthenticationError>(states.back())) << "an unreadable answer";
        } else {
            EXPECT_EQ(states, test.states);
        }
        if (test.after)
            test.after();
    }
}

TEST_F(OtpAuthenticationBlocTest, AVerificationSendsTheDeviceIdAndTheAuthTypeOfItsMode)
{
    server.on("GET", "/api/get/otpverify", FakeReply::json(otpReply(400, std::nullopt)));
    OtpAuthenticationBloc bloc{NetworkHelper()};
    for (const bool isLogin : {true, false}) {
        server.clearRequests();
        (void)otpStatesAfter(bloc,
                             VerifyOtp{.userEmailOrPhone = QStringLiteral(" ravi@example.com"),
                                       .otp = QStringLiteral("1234"),
                                       .isLogin = isLogin},
                             2);
        ASSERT_EQ(server.requestCount(), 1);
        EXPECT_EQ(server.requests().constFirst().query,
                  (ts::QueryItems{{"useremail", " ravi@example.com"},
                                  {"otp", "1234"},
                                  {"device_id", deviceId()},
                                  {"auth_type", isLogin ? "log_in" : "sign_up"}}));
        EXPECT_EQ(otpStatesAfter(bloc, CancelOtpVerification{}, 1),
                  std::vector<OtpAuthenticationState>{OtpAuthenticationInitial{}})
            << "a cancel goes back to the start";
    }
}

TEST_F(OtpAuthenticationBlocTest, TheSignedInStateComesOnlyAfterThisDeviceIsRecorded)
{
    server.on("GET", "/api/get/otpverify", FakeReply::json(otpReply(200, namedOtpUser())));
    OtpAuthenticationBloc bloc{NetworkHelper()};
    std::optional<std::optional<QString>> deviceWhenTold;
    const tk::Subscription listening = bloc.subscribe([&deviceWhenTold](const OtpAuthenticationState& state) {
        if (std::holds_alternative<ValidOtp>(state))
            deviceWhenTold = loginDevice(QStringLiteral("52"));
    });
    (void)otpStatesAfter(
        bloc,
        VerifyOtp{.userEmailOrPhone = QStringLiteral("9000000001"), .otp = QStringLiteral("1234"), .isLogin = true}, 2);
    ASSERT_TRUE(deviceWhenTold);
    EXPECT_EQ(*deviceWhenTold, deviceId());
}

TEST_F(OtpAuthenticationBlocTest, APhoneChangeCodeIsAcceptedAsTextOrNumberAndAnyInvalidOtpFailureReadsAsOne)
{
    struct Case {
        const char* name;
        FakeReply reply;
        OtpAuthenticationState outcome;
    };
    const std::vector<Case> cases = {
        {"the text 200", FakeReply::json({{"status", "200"}}), OTPAuthenticated{}},
        {"the number 200", FakeReply::json({{"status", 200}}), OTPAuthenticated{}},
        {"another status", FakeReply::json({{"status", 201}}), InvalidOtp{}},
        {"refused with the words in capitals",
         FakeReply::json({{"status", 400}, {"message", "Sorry: INVALID OTP entered"}}, 400), error("Invalid OTP")},
        {"refused otherwise", FakeReply::json({{"status", 500}, {"message", "Try later"}}, 500), error("Try later")},
    };
    signIn();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        server.clearRequests();
        server.on("GET", "/api/get/otpverifywithoutuser", test.reply);
        OtpAuthenticationBloc bloc{NetworkHelper()};
        EXPECT_EQ(otpStatesAfter(
                      bloc,
                      VerifyOtpForProfileUpdate{.otp = QStringLiteral("4321"), .phone = QStringLiteral("9000000002")},
                      2),
                  (std::vector<OtpAuthenticationState>{kLoading, test.outcome}));
        EXPECT_EQ(server.requests().constFirst().query,
                  (ts::QueryItems{
                      {"phone", "9000000002"}, {"otp", "4321"}, {"device_id", deviceId()}, {"devicetoken", "t0k"}}));
    }

    (void)LocalRepo().clearData(true);
    OtpAuthenticationBloc bloc{NetworkHelper()};
    EXPECT_EQ(
        otpStatesAfter(
            bloc, VerifyOtpForProfileUpdate{.otp = QStringLiteral("4321"), .phone = QStringLiteral("9000000002")}, 2),
        (std::vector<OtpAuthenticationState>{kLoading, error("Nobody is signed in")}));
}

TEST_F(OtpAuthenticationBlocTest, ASignUpCompletesTheIncompleteUserOrFailsAfterTheServerStoredIt)
{
    server.on("POST", "/api/post/update_profile", FakeReply::json({{"status", 200}, {"message", "saved"}}));
    const tk::Json complete = {{"userid", "52"},
                               {"name", "Ravi"},
                               {"phone", "9000000001"},
                               {"state", "Kerala"},
                               {"email", "ravi@example.com"},
                               {"password", "secret1"}};
    OtpAuthenticationBloc bloc{NetworkHelper()};

    EXPECT_EQ(otpStatesAfter(bloc, RegisterUserThroughOtp{.fields = complete}, 2),
              (std::vector<OtpAuthenticationState>{kLoading, error("No sign-up is waiting to be completed")}));

    (void)LocalRepo().setUserIdForIncompleteUser(OtpSignInUserModel::fromJson(samples::otpUserJson()));
    tk::Json withoutState = complete;
    withoutState.erase("state");
    server.clearRequests();
    EXPECT_EQ(otpStatesAfter(bloc, RegisterUserThroughOtp{.fields = withoutState}, 2),
              (std::vector<OtpAuthenticationState>{kLoading, error(R"("state": expected a string, got nothing)")}));
    EXPECT_EQ(server.requestCount(), 1) << "the server stored the profile";
    EXPECT_FALSE(signedIn());

    EXPECT_EQ(otpStatesAfter(bloc, RegisterUserThroughOtp{.fields = complete}, 2),
              (std::vector<OtpAuthenticationState>{kLoading, UserRegistered{}}));
    const std::optional<SignInData> user = LocalRepo().getUserData();
    ASSERT_TRUE(user);
    EXPECT_EQ(user->name, QStringLiteral("Ravi"));
    EXPECT_EQ(user->state, QStringLiteral("Kerala"));
    EXPECT_EQ(user->email, QStringLiteral("ravi@example.com"));
    EXPECT_EQ(user->photo, QString());
    EXPECT_TRUE(LocalRepo::hasKey(local_repo_keys::kIncompleteUserData)) << "left in place";
}

} // namespace
