#include "app/blocs/authentication/authentication_bloc.h"

#include "app/api/custom_response_model.h"
#include "app/blocs/sign_in_failure.h"
#include "app/config/default_config.h"
#include "app/firebase/firebase_helper.h"
#include "app/helpers/logging_helper.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/storage/local_repo.h"
#include "app/storage/utility.h"
#include "platform/firebase/common/secret_scrubber.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/format_error.h"
#include "toolkit/navigation/navigator_key.h"

#include <QPointer>

#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

using Emit = tk::Emitter<AuthenticationState>;
using FailureState = AuthenticationState (*)(const std::exception_ptr& error);

const QString kSessionExpiredMessage = QStringLiteral("Your session has expired. Please login again to continue.");

QString describe(const std::exception_ptr& error)
{
    return QString::fromStdString(tk::describeError(error));
}

AuthenticationState failed(const std::exception_ptr& error)
{
    return AuthenticationFailed{.message = describe(error)};
}

AuthenticationState invalidOtp(const std::exception_ptr&)
{
    return InvalidOTP{};
}

AuthenticationState loginFailed(const std::exception_ptr& error)
{
    return AuthenticationFailed{.message = signInFailureText(error)};
}

// The outcome of a request whose answer says nothing more than that it
// succeeded.
template<typename State>
constexpr auto becomes = [](const auto&) -> AuthenticationState { return State{}; };

// Authenticating, then what `outcome` makes of the result of `call`, or what
// `onFailure` makes of its error.
template<typename Call, typename Outcome>
QCoro::Task<> request(Emit emit, Call call, Outcome outcome, FailureState onFailure = failed)
{
    emit(Authenticating{});
    std::optional<AuthenticationState> next;
    try {
        next = outcome(co_await call());
    } catch (...) {
        next = onFailure(std::current_exception());
    }
    emit(std::move(*next));
}

QCoro::Task<> recordSignInDevice(SignInData user)
{
    const FirebaseHelper database;
    co_await database.setUserLoginData(std::move(user));
}

// Makes `user` the signed-in user: stored (and saved), recorded in the
// Realtime Database as signed in on this device (in the background: the
// login does not wait for the database, and a failed write goes to the
// uncaught-error handler), and the guest and tester modes checked against it.
// Its token is a secret from now on: crash reports never show it.
QCoro::Task<> completeSignIn(SignInData user)
{
    firebase::SecretScrubber::shared().add(user.token);
    LocalRepo::Persisted stored = LocalRepo().setUserData(user);
    const bool saved = co_await stored;
    if (!saved)
        throw std::runtime_error("The sign-in could not be saved on this device");
    tk::detach(recordSignInDevice(user));
    co_await DefaultConfig::checkForGuestUser();
    co_await DefaultConfig::checkForTestUser();
}

QCoro::Task<SignInData> passwordLogin(NetworkHelper api, QString loginId, QString password)
{
    tk::Json body = {{"email", loginId.trimmed()}, {"password", password.trimmed()}};
    body["devicetoken"] = LocalRepo().getFirebaseToken();
    body["mydeviceid"] = co_await Utility().getDeviceId();
    SignInData user = co_await api.userLogin(std::move(body));
    co_await completeSignIn(user);
    co_return user;
}

QCoro::Task<SignInData> instituteLogin(NetworkHelper api, QString loginId, QString password, tk::Json orgId)
{
    tk::Json body = {{"email", loginId.trimmed()}, {"password", password.trimmed()}, {"org_id", orgId}};
    SignInData user = co_await api.HalvorineLogin(std::move(body));
    co_await completeSignIn(user);
    co_return user;
}

AuthenticationState signedIn(const SignInData& user)
{
    return AuthenticationSuccess{.user = user};
}

// Ends the session and, with a screen to go from, opens the welcome screen
// as the only route; completes once the wipe is saved and Firebase signed
// out.
QCoro::Task<> endSessionFrom(QPointer<QWidget> context)
{
    if (!context) {
        co_await DefaultConfig::endSession(DefaultConfig::getDownlaodClear());
        co_return;
    }
    co_await DefaultConfig::logOut(context);
}

// Ends the login the server refused: on the screen shown, with the message
// and the logout to the welcome screen; without one, the same wipe with no
// screen to change. Both also switch test mode off (DefaultConfig's session
// end), so the next user does not send the review account's credentials.
QCoro::Task<> windUpExpiredSession()
{
    QWidget* context = tk::rootNavigatorKey().currentContext();
    if (context)
        UIHelper::showMessage(context, kSessionExpiredMessage);
    co_await endSessionFrom(context);
}

} // namespace

template<typename E>
void AuthenticationBloc::handle(QCoro::Task<> (AuthenticationBloc::*handler)(E, Emit))
{
    on<E>([this, handler](E event, Emit emit) { return (this->*handler)(std::move(event), std::move(emit)); });
}

AuthenticationBloc::AuthenticationBloc(NetworkHelper networkHelper)
    : tk::Bloc<AuthenticationEvent, AuthenticationState>(AuthenticationIdle{}), m_networkHelper(networkHelper)
{
    handle(&AuthenticationBloc::userLogin);
    handle(&AuthenticationBloc::isUserLoggedIn);
    handle(&AuthenticationBloc::userLoggedOut);
    handle(&AuthenticationBloc::sessionExpired);
    handle(&AuthenticationBloc::createAccount);
    handle(&AuthenticationBloc::requestOTPForPasswordReset);
    handle(&AuthenticationBloc::verifyOTPForPasswordReset);
    handle(&AuthenticationBloc::changePassword);
    handle(&AuthenticationBloc::disableAccount);
    handle(&AuthenticationBloc::HalvorineUserLogin);
    handle(&AuthenticationBloc::requestOTPForHalvorinePasswordReset);
    handle(&AuthenticationBloc::HalvorineVerifyOTPForPasswordReset);
    handle(&AuthenticationBloc::HalvorineChangePassword);
    handle(&AuthenticationBloc::checkExistingUser);
}

QCoro::Task<> AuthenticationBloc::userLogin(LoginUser event, Emit emit)
{
    return request(
        std::move(emit),
        [api = m_networkHelper, event = std::move(event)] { return passwordLogin(api, event.loginId, event.password); },
        signedIn, loginFailed);
}

QCoro::Task<> AuthenticationBloc::isUserLoggedIn(IsUserLoggedIn, Emit emit)
{
    bool stored = false;
    try {
        stored = LocalRepo().getUserData().has_value();
    } catch (const tk::FormatError&) {
        // A record that no longer reads cannot sign anybody in: the user
        // signs in again and the record is written anew.
    }
    emit(UserLoggedIn{.isLoggedIn = stored});
    co_return;
}

QCoro::Task<> AuthenticationBloc::userLoggedOut(LogoutUser event, Emit emit)
{
    // Told once the account is gone for good (the wipe saved, Firebase signed
    // out), so nothing that reacts, the next sign-in included, can meet what
    // is left of it. The welcome screen is shown at once.
    try {
        co_await endSessionFrom(event.context);
    } catch (...) {
        dLog(QStringLiteral("Logout could not show the welcome screen: ") + describe(std::current_exception()));
    }
    emit(UserLoggedOut{});
}

QCoro::Task<> AuthenticationBloc::sessionExpired(SessionExpired, Emit emit)
{
    if (m_handlingSessionExpiry) {
        dLog(QStringLiteral("Session expiry is being handled already"));
        co_return;
    }
    // Held until the wind-up is over, waits included: a 401 meanwhile (the
    // requests still in flight) must not start a second one.
    m_handlingSessionExpiry = true;
    try {
        co_await windUpExpiredSession();
    } catch (...) {
        dLog(QStringLiteral("❌ Error during session expired logout: ") + describe(std::current_exception()));
    }
    // The controller may have been closed or destroyed while it waited, or by
    // an observer of the state.
    if (emit.isDone())
        co_return;
    emit(SessionExpiredState{});
    if (!emit.isDone())
        m_handlingSessionExpiry = false;
}

QCoro::Task<> AuthenticationBloc::createAccount(CreateAccount, Emit emit)
{
    // The event carries nothing to make an account from: accounts are made
    // by the OTP sign-up.
    emit(Authenticating{});
    emit(AuthenticationFailed{.message = QStringLiteral("Account creation is not available")});
    co_return;
}

QCoro::Task<> AuthenticationBloc::requestOTPForPasswordReset(RequestOTPForPasswordReset event, Emit emit)
{
    return request(
        std::move(emit),
        [api = m_networkHelper, queries = tk::Json({{"useremail", event.userEmailOrPhone}})] {
            return api.resetPassword(queries);
        },
        becomes<OTPSent>);
}

QCoro::Task<> AuthenticationBloc::verifyOTPForPasswordReset(VerifyOTPForPasswordReset event, Emit emit)
{
    return request(
        std::move(emit),
        [api = m_networkHelper, queries = tk::Json({{"useremail", event.userEmailOrPhone}, {"otp", event.otp}})] {
            return api.resetPasswordVerifyOtp(queries);
        },
        becomes<OTPVerified>, invalidOtp);
}

QCoro::Task<> AuthenticationBloc::changePassword(ChangePassword event, Emit emit)
{
    return request(
        std::move(emit),
        [api = m_networkHelper,
         body = tk::Json(
             {{"useremail", event.userEmailOrPhone}, {"otp", event.otp}, {"newpassword", event.newPassword}})] {
            return api.changePassword(body);
        },
        becomes<PasswordChanged>);
}

QCoro::Task<> AuthenticationBloc::disableAccount(DisableAccount, Emit emit)
{
    return request(
        std::move(emit), [api = m_networkHelper] { return api.disableAccount(); }, becomes<AccountDisabled>);
}

QCoro::Task<> AuthenticationBloc::HalvorineUserLogin(HalvorineLoginUser event, Emit emit)
{
    return request(
        std::move(emit),
        [api = m_networkHelper, event = std::move(event)] {
            return instituteLogin(api, event.loginId, event.password, event.orgId);
        },
        signedIn, loginFailed);
}

QCoro::Task<> AuthenticationBloc::requestOTPForHalvorinePasswordReset(RequestOTPForHalvorinePasswordReset event,
                                                                      Emit emit)
{
    return request(
        std::move(emit),
        [api = m_networkHelper, queries = tk::Json({{"useremail", event.userEmailOrPhone}, {"org_id", event.orgId}})] {
            return api.resetPasswordForHalvorine(queries);
        },
        [orgId = event.orgId](const CustomResponseModel&) -> AuthenticationState {
            return HalvorineOTPSent{.orgId = orgId};
        });
}

QCoro::Task<> AuthenticationBloc::HalvorineVerifyOTPForPasswordReset(VerifyHalvorinePasswordResetOTP event, Emit emit)
{
    return request(
        std::move(emit),
        [api = m_networkHelper,
         queries = tk::Json({{"useremail", event.userEmailOrPhone}, {"otp", event.otp}, {"org_id", event.orgId}})] {
            return api.HalvorineResetPasswordVerifyOtp(queries);
        },
        [orgId = event.orgId](const CustomResponseModel& reply) -> AuthenticationState {
            if (reply.status == 200)
                return HalvorineOTPVerified{.orgId = orgId};
            return InvalidOTP{};
        });
}

QCoro::Task<> AuthenticationBloc::HalvorineChangePassword(ChangePasswordForHalvorine event, Emit emit)
{
    return request(
        std::move(emit),
        [api = m_networkHelper, body = tk::Json({{"useremail", event.userEmailOrPhone},
                                                 {"otp", event.otp},
                                                 {"newpassword", event.newPassword},
                                                 {"org_id", event.orgId}})] {
            return api.HalvorineChangePassword(body);
        },
        becomes<PasswordChanged>);
}

QCoro::Task<> AuthenticationBloc::checkExistingUser(CheckExistingUser event, Emit emit)
{
    return request(
        std::move(emit),
        [api = m_networkHelper, emailOrPhone = std::move(event.emailOrPhone)] {
            return api.checkExistingUser(emailOrPhone);
        },
        [](bool registered) -> AuthenticationState {
            if (registered)
                return UserExists{};
            return NewUser{};
        });
}
