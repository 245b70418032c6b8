/*
 * Feeds events to an AuthenticationBloc that talks to a local fake server, then checks the states
 * it emits, the requests it sent and what it left in storage. A table covers the plain
 * request-and-outcome events, one route and one state sequence per row. Separate tests follow
 * effects that outlast the states: the stored user, the order of steps in a logout, the refusal of
 * a plain http host, and replies that can't be read. The tests share the FlavorConfig singleton,
 * so a test that alters its base URL puts it back before relying on the fake server again.
 */
#include "app/config/flavor_config.h"
#include "app/config/flavor_firebase.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/storage/local_repo.h"
#include "app/storage/shared_store.h"
#include "platform/firebase/app/firebase_app.h"
#include "platform/firebase/auth/firebase_auth.h"
#include "tests/app/blocs/authentication_fixture.h"
#include "tests/app/config/lindmar_config_fixture.h"
#include "tests/app/models/accounts/account_samples.h"
#include "tests/support/firebase/fake_auth_server.h"
#include "tests/toolkit/runtime/app_window.h"
#include "toolkit/bloc/bloc_recorder.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/navigation/route.h"

#include <QLabel>

#include <optional>
#include <vector>

namespace {

using ts::FakeReply;
using AuthenticationBlocTest = AuthenticationTest;

// Held as a JSON number because the events and the states carry it in that form. On the wire the
// same value is expected as the text "7".
const tk::Json kOrgId = 7;

// Built from the same sample JSON that loginReply() serves, so a state equal to this user shows
// that the reply's "data" went through the model unchanged.
SignInData sampleUser()
{
    return SignInData::fromJson(samples::signInDataJson());
}

// Returns a fresh value each time, so a test can add members to its copy, as the institute login
// does with "app".
tk::Json loginReply()
{
    return {{"status", 200}, {"message", "ok"}, {"data", samples::signInDataJson()}};
}

// The status here is the one inside the body, separate from the HTTP status. For example,
// envelope(400) is served without an HTTP status of its own, while the 203 row pairs a body status
// of 200 with HTTP 203.
tk::Json envelope(int status = 200)
{
    return {{"status", status}, {"message", "done"}};
}

// Puts the same status in the body and on the HTTP response, so refused("Invalid OTP", 400) is a
// 400 in both places.
FakeReply refused(const char* message, int status = 500)
{
    return FakeReply::json({{"status", status}, {"message", message}}, status);
}

// One row of the table: an event, the answer waiting for it, and what must come of it. A null
// method marks an event that must not reach the server.
struct RequestCase {
    const char* name;
    AuthenticationEvent event;
    // The route answered; none for an event that sends nothing.
    const char* method;
    const char* path;
    // Left empty, and not registered, when the row has no method.
    FakeReply reply;
    // The query fields (GET) or form fields (POST) sent, in order; not
    // compared when none.
    std::optional<ts::QueryItems> sent;
    // The complete sequence, first to last. Its length also tells statesAfter() how many states to
    // wait for, so a state that doesn't arrive shows up as a shorter list in the comparison.
    std::vector<AuthenticationState> states;
};

// Brings both kinds of request into one shape, so a row can list its fields without caring where
// they travel: a GET has them in the query, anything else in the form body. The order is kept,
// which makes it part of the comparison.
ts::QueryItems fieldsOf(const ts::RecordedRequest& request)
{
    if (request.method == "GET")
        return request.query;
    ts::QueryItems fields;
    for (const ts::FormField& field : request.formFields())
        fields.append({field.name, field.text()});
    return fields;
}

TEST_F(AuthenticationBlocTest, EachRequestEndsInItsOutcome)
{
    const AuthenticationState success = AuthenticationSuccess{.user = sampleUser()};
    tk::Json instituteReply = loginReply();
    // Gives the institute login settings of its own to carry. The check after the loop expects the
    // API root to be the same as before in spite of them.
    instituteReply["app"] = {{"name", "Northgate Academy"},
                             {"picture", nullptr},
                             {"api_url", ""},
                             {"availableCoursesType", "1"},
                             {"firebase_details", {{"databaseURL", ""}}}};
    // The explicit return type turns the failure into the variant, so it can stand beside
    // Authenticating in a row's list of states.
    const auto failed = [](const char* text) -> AuthenticationState {
        return AuthenticationFailed{.message = QString::fromUtf8(text)};
    };

    // Refusals come in two forms. An HTTP error such as 500 yields the body's message as it is,
    // while an institute login answered with 401 inside the body yields it with a leading space, "
    // Unknown institute". The rows with 101, 102 and 103 have no body, so their texts must come
    // from the client. Both password logins trim what was typed: " pw\t" is sent as "pw".
    const std::vector<RequestCase> cases = {
        {"password login, login id and password trimmed",
         LoginUser{.loginId = QStringLiteral("  asha@example.com "), .password = QStringLiteral(" pw\t")},
         "POST",
         "post/userLogin",
         FakeReply::json(loginReply()),
         ts::QueryItems{
             {"email", "asha@example.com"}, {"password", "pw"}, {"devicetoken", ""}, {"mydeviceid", deviceId()}},
         {Authenticating{}, success}},
        {"login answer without a user",
         LoginUser{.loginId = QStringLiteral("asha"), .password = QStringLiteral("pw")},
         "POST",
         "post/userLogin",
         FakeReply::json({{"status", 200}, {"message", "ok"}}),
         std::nullopt,
         {Authenticating{}, failed(R"("data": expected an object, got null)")}},
        {"login of a taken e-mail",
         LoginUser{.loginId = QStringLiteral("asha"), .password = QStringLiteral("pw")},
         "POST",
         "post/userLogin",
         FakeReply::empty(101),
         std::nullopt,
         {Authenticating{}, failed("Email already registered")}},
        {"login of a taken phone number",
         LoginUser{.loginId = QStringLiteral("asha"), .password = QStringLiteral("pw")},
         "POST",
         "post/userLogin",
         FakeReply::empty(102),
         std::nullopt,
         {Authenticating{}, failed("Phone Number already registered")}},
        {"login of a taken user name",
         LoginUser{.loginId = QStringLiteral("asha"), .password = QStringLiteral("pw")},
         "POST",
         "post/userLogin",
         FakeReply::empty(103),
         std::nullopt,
         {Authenticating{}, failed("UserName already registered")}},
        {"login refused",
         LoginUser{.loginId = QStringLiteral("asha"), .password = QStringLiteral("pw")},
         "POST",
         "post/userLogin",
         refused("Wrong password"),
         std::nullopt,
         {Authenticating{}, failed("Wrong password")}},
        {"institute login",
         HalvorineLoginUser{.loginId = QStringLiteral(" asha "), .password = QStringLiteral("pw "), .orgId = kOrgId},
         "POST",
         "post/halvorineLogin",
         FakeReply::json(instituteReply),
         ts::QueryItems{{"email", "asha"}, {"password", "pw"}, {"org_id", "7"}},
         {Authenticating{}, success}},
        {"institute login refused by its envelope",
         HalvorineLoginUser{.loginId = QStringLiteral("asha"), .password = QStringLiteral("pw"), .orgId = kOrgId},
         "POST",
         "post/halvorineLogin",
         FakeReply::json({{"status", 401}, {"message", "Unknown institute"}}),
         std::nullopt,
         {Authenticating{}, failed(" Unknown institute")}},
        {"reset code sent",
         RequestOTPForPasswordReset{.userEmailOrPhone = QStringLiteral("asha")},
         "GET",
         "get/checkemailforresetpassword",
         FakeReply::json(envelope()),
         ts::QueryItems{{"useremail", "asha"}},
         {Authenticating{}, OTPSent{}}},
        {"reset code not sent",
         RequestOTPForPasswordReset{.userEmailOrPhone = QStringLiteral("asha")},
         "GET",
         "get/checkemailforresetpassword",
         refused("Unknown user"),
         std::nullopt,
         {Authenticating{}, failed("Unknown user")}},
        {"reset code accepted",
         VerifyOTPForPasswordReset{.userEmailOrPhone = QStringLiteral("asha"), .otp = QStringLiteral("1234")},
         "GET",
         "get/otpverify",
         FakeReply::json(envelope()),
         ts::QueryItems{{"useremail", "asha"}, {"otp", "1234"}},
         {Authenticating{}, OTPVerified{}}},
        {"reset code refused",
         VerifyOTPForPasswordReset{.userEmailOrPhone = QStringLiteral("asha"), .otp = QStringLiteral("0000")},
         "GET",
         "get/otpverify",
         refused("Invalid OTP", 400),
         std::nullopt,
         {Authenticating{}, InvalidOTP{}}},
        {"password changed",
         ChangePassword{.userEmailOrPhone = QStringLiteral("asha"),
                        .newPassword = QStringLiteral("new-pw"),
                        .otp = QStringLiteral("1234")},
         "POST",
         "post/changepasswordwithotpv3",
         FakeReply::json(envelope()),
         ts::QueryItems{{"useremail", "asha"}, {"otp", "1234"}, {"newpassword", "new-pw"}},
         {Authenticating{}, PasswordChanged{}}},
        {"account disabled",
         DisableAccount{},
         "POST",
         "post/disableUserAccount",
         FakeReply::json(envelope()),
         ts::QueryItems{},
         {Authenticating{}, AccountDisabled{}}},
        {"institute reset code sent",
         RequestOTPForHalvorinePasswordReset{.userEmailOrPhone = QStringLiteral("asha"), .orgId = kOrgId},
         "GET",
         "get/checkemailforresetpasswordcoaching",
         FakeReply::json(envelope()),
         ts::QueryItems{{"useremail", "asha"}, {"org_id", "7"}},
         {Authenticating{}, HalvorineOTPSent{.orgId = kOrgId}}},
        {"institute reset code accepted with 203",
         VerifyHalvorinePasswordResetOTP{
             .userEmailOrPhone = QStringLiteral("asha"), .otp = QStringLiteral("1234"), .orgId = kOrgId},
         "GET",
         "get/otpverifycoaching",
         FakeReply::json(envelope(), 203),
         ts::QueryItems{{"useremail", "asha"}, {"otp", "1234"}, {"org_id", "7"}},
         {Authenticating{}, HalvorineOTPVerified{.orgId = kOrgId}}},
        {"institute reset code refused by its envelope",
         VerifyHalvorinePasswordResetOTP{
             .userEmailOrPhone = QStringLiteral("asha"), .otp = QStringLiteral("0000"), .orgId = kOrgId},
         "GET",
         "get/otpverifycoaching",
         FakeReply::json(envelope(400)),
         std::nullopt,
         {Authenticating{}, InvalidOTP{}}},
        {"institute password changed",
         ChangePasswordForHalvorine{.userEmailOrPhone = QStringLiteral("asha"),
                                    .newPassword = QStringLiteral("new-pw"),
                                    .otp = QStringLiteral("1234"),
                                    .orgId = kOrgId},
         "POST",
         "post/changepasswordwithotpv3coaching",
         FakeReply::json(envelope()),
         ts::QueryItems{{"useremail", "asha"}, {"otp", "1234"}, {"newpassword", "new-pw"}, {"org_id", "7"}},
         {Authenticating{}, PasswordChanged{}}},
        {"registered user",
         CheckExistingUser{.emailOrPhone = QStringLiteral("9876543210")},
         "GET",
         "get/check_user_exist",
         FakeReply::json({{"status", 200}, {"message", ""}, {"data", true}}),
         ts::QueryItems{{"email_or_phone", "9876543210"}},
         {Authenticating{}, UserExists{}}},
        {"new user",
         CheckExistingUser{.emailOrPhone = QStringLiteral("9876543210")},
         "GET",
         "get/check_user_exist",
         FakeReply::json({{"status", 200}, {"message", ""}, {"data", false}}),
         std::nullopt,
         {Authenticating{}, NewUser{}}},
        {"account creation",
         CreateAccount{},
         nullptr,
         nullptr,
         {},
         std::nullopt,
         {Authenticating{}, failed("Account creation is not available")}},
    };

    for (const RequestCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Forgets the previous row's traffic, so the count and the first request below belong to
        // this row alone.
        server.clearRequests();
        if (test.method)
            server.on(test.method, QStringLiteral("/api/") + QString::fromUtf8(test.path), test.reply);
        // A new bloc for each row, so no state carries over from the row before.
        AuthenticationBloc bloc{NetworkHelper()};
        EXPECT_EQ(statesAfter(bloc, test.event, test.states.size()), test.states);
        // Exactly one request also rules out a silent retry. This has to be an ASSERT, because
        // constFirst() below needs a request to exist.
        ASSERT_EQ(server.requestCount(), test.method ? 1 : 0);
        // An empty list is a real expectation, unlike none: the "account disabled" row demands a
        // request without fields.
        if (test.sent) {
            EXPECT_EQ(fieldsOf(server.requests().constFirst()), *test.sent);
        }
    }
    EXPECT_EQ(FlavorConfig::instance().baseUrl, apiRoot()) << "no institute moved the API root";
}

// Starts with guest mode on in storage but off in the config, so the flag can be true at the end
// only if the login reads the modes again.
TEST_F(AuthenticationBlocTest, ALoginStoresTheUserRecordsThisDeviceAndRechecksTheModes)
{
    server.on("POST", "/api/post/userLogin", FakeReply::json(loginReply()));
    (void)LocalRepo().enableGuestMode();
    FlavorConfig::instance().guestMode = false;
    AuthenticationBloc bloc{NetworkHelper()};
    // Asking whether a user is signed in gives a single state, without Authenticating first. It
    // sets the baseline for the same question after the login.
    EXPECT_EQ(statesAfter(bloc, IsUserLoggedIn{}, 1), std::vector<AuthenticationState>{UserLoggedIn{false}});

    (void)statesAfter(bloc, LoginUser{.loginId = QStringLiteral("asha"), .password = QStringLiteral("pw")}, 2);
    EXPECT_EQ(LocalRepo().getUserData(), sampleUser());
    // Polled, because the device record may reach the database after the success state has been
    // told.
    EXPECT_TRUE(ts::waitFor([] { return loginDevice() == deviceId(); })) << "this installation's id";
    EXPECT_EQ(FlavorConfig::instance().guestMode, true);
    EXPECT_EQ(statesAfter(bloc, IsUserLoggedIn{}, 1), std::vector<AuthenticationState>{UserLoggedIn{true}});
}

// Logout has an order to keep: the welcome screen comes at once, while UserLoggedOut waits until
// the stored user and the Firebase user are both gone.
TEST_F(AuthenticationBlocTest, LogoutIsToldOnlyOnceTheWipeIsSavedAndFirebaseSignedOut)
{
    signIn();
    ts::FakeAuthServer auth{fixture::lindmarConfig().firebaseOptions->apiKey};
    // Taken by reference so that the shared config itself changes. Both roots must point at the
    // local server before the sign-in below makes its calls.
    firebase::FirebaseOptions& options = *FlavorConfig::instance().firebaseOptions;
    options.identityToolkitRoot = auth.root();
    options.secureTokenRoot = auth.root();
    // The server has to know the token before the client presents it.
    auth.acceptCustomToken(QStringLiteral("custom"), QStringLiteral("uid-41"));
    (void)ts::runTask(flavorFirebaseApp().auth().signInWithCustomToken(QStringLiteral("custom")));
    const ts::AppWindow app;
    auto* home = new QLabel(QStringLiteral("Home"));
    // stack() reports routes by the object name of their content, so the page needs one to be
    // recognisable.
    home->setObjectName(QStringLiteral("Home"));
    (void)app.navigator().push(tk::pageRoute(home));
    AuthenticationBloc bloc{NetworkHelper()};
    // What was still in place at the moment of the announcement. Both members default to the
    // failing answer.
    struct WhenTold {
        bool stored = true;
        bool firebaseUser = true;
    };
    // Empty until the state arrives, which separates "not told yet" from "told too early".
    std::optional<WhenTold> told;
    // The snapshot is taken inside the listener, since checks made after the wait could pass even
    // if the cleanup had finished late.
    const tk::Subscription listening = bloc.subscribe([&told](const AuthenticationState& state) {
        if (std::holds_alternative<UserLoggedOut>(state))
            told = WhenTold{.stored = signedIn(), .firebaseUser = flavorFirebaseApp().auth().currentUser().has_value()};
    });

    // The next two checks run before the test waits for anything, so they see what the logout has
    // done by the time add() returns.
    bloc.add(LogoutUser{.context = home});
    EXPECT_FALSE(told) << "not before the wipe is saved";
    EXPECT_EQ(stack(), QStringList{QStringLiteral("Opening")}) << "the welcome screen at once";
    ASSERT_TRUE(ts::waitFor([&told] { return told.has_value(); }));
    EXPECT_FALSE(told->stored);
    EXPECT_FALSE(told->firebaseUser);
    // Closes the open store, so the last check has to read the saved data rather than what was
    // held in memory.
    SharedStore::closeForTesting();
    EXPECT_FALSE(signedIn()) << "and on disk";
}

// The same login is tried twice, first with a plain http host as API root and then with the
// loopback server, so the address is what decides the outcome.
TEST_F(AuthenticationBlocTest, PasswordsGoOnlyOverHttpsOrToALoopbackAddress)
{
    server.on("POST", "/api/post/userLogin", FakeReply::json(loginReply()));
    const LoginUser login{.loginId = QStringLiteral("asha"), .password = QStringLiteral("secret")};
    // Set before the bloc and its NetworkHelper are made. The block ends their life before the
    // root is put back.
    FlavorConfig::instance().baseUrl = QStringLiteral("http://lindmar.example.com/api/");
    {
        AuthenticationBloc bloc{NetworkHelper()};
        const std::vector<AuthenticationState> states = statesAfter(bloc, login, 2);
        ASSERT_EQ(states.size(), 2U);
        // Checks the kind of state and leaves the wording of the message open.
        EXPECT_TRUE(std::holds_alternative<AuthenticationFailed>(states.back()));
        EXPECT_FALSE(signedIn());
    }
    FlavorConfig::instance().baseUrl = apiRoot();
    AuthenticationBloc bloc{NetworkHelper()};
    EXPECT_EQ(statesAfter(bloc, login, 2),
              (std::vector<AuthenticationState>{Authenticating{}, AuthenticationSuccess{.user = sampleUser()}}))
        << "plain http to the loopback test server";
    EXPECT_EQ(server.requestCount(), 1) << "nothing went to the plain-http host";
}

// Three replies that fail in different ways: JSON cut off in the middle, valid JSON that is an
// array instead of an object, and a user record holding nothing but its id. Each must end in a
// failure state instead of a partly filled user.
TEST_F(AuthenticationBlocTest, AnUnreadableLoginReplyFailsWithItsTextAndStoresNothing)
{
    for (const FakeReply& reply :
         {FakeReply::jsonText(R"({"status":200,"message":"ok","data":{"userid":)"), FakeReply::jsonText(R"([1, 2])"),
          FakeReply::json({{"status", 200}, {"message", "ok"}, {"data", {{"userid", 41}}}})}) {
        server.on("POST", "/api/post/userLogin", reply);
        AuthenticationBloc bloc{NetworkHelper()};
        const std::vector<AuthenticationState> states =
            statesAfter(bloc, LoginUser{.loginId = QStringLiteral("asha"), .password = QStringLiteral("secret")}, 2);
        ASSERT_EQ(states.size(), 2U);
        // Points into the states vector, which therefore has to stay alive and unchanged while the
        // message is read.
        const auto* failed = std::get_if<AuthenticationFailed>(&states.back());
        ASSERT_TRUE(failed);
        // The text depends on which step of the parsing failed, so it need only be something a
        // user can see.
        EXPECT_FALSE(failed->message.trimmed().isEmpty());
        EXPECT_FALSE(signedIn());
        // No value means that no device was recorded for the user.
        EXPECT_EQ(loginDevice(), std::nullopt);
    }
}

} // namespace
