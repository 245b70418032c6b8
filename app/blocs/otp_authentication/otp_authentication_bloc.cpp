#include "app/blocs/otp_authentication/otp_authentication_bloc.h"

#include "app/api/custom_response_model.h"
#include "app/blocs/sign_in_failure.h"
#include "app/config/default_config.h"
#include "app/firebase/firebase_helper.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/models/accounts/otp_sign_in_response_model.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/storage/local_repo.h"
#include "app/storage/utility.h"
#include "platform/firebase/common/secret_scrubber.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/format_error.h"
#include "toolkit/text/dart_text.h"

#include <optional>
#include <stdexcept>
#include <utility>

namespace {

using OtpEmit = tk::Emitter<OtpAuthenticationState>;

OtpAuthenticationState otpFailed(const std::exception_ptr& error)
{
    return OtpAuthenticationError{.message = signInFailureText(error)};
}

// OtpAuthLoading, then the state `work` ends in, or the failure's text.
template<typename Work>
QCoro::Task<> otpRequest(OtpEmit emit, Work work)
{
    emit(OtpAuthLoading{});
    std::optional<OtpAuthenticationState> next;
    try {
        next = co_await work();
    } catch (...) {
        next = otpFailed(std::current_exception());
    }
    emit(std::move(*next));
}

// The server's success is the number 200; the text "200" is a refusal.
bool isAcceptedStatus(const tk::Json& status)
{
    return status.is_number() && status.get<double>() == 200;
}

QCoro::Task<> waitForSave(LocalRepo::Persisted save)
{
    const bool saved = co_await save;
    if (!saved)
        throw std::runtime_error("The sign-in could not be saved on this device");
}

QCoro::Task<> recordSignInDevice(SignInData user)
{
    const FirebaseHelper database;
    co_await database.setUserLoginData(std::move(user));
}

// A name that says the account has none yet: blank, or "user" in any case.
bool isPlaceholderName(const QString& name)
{
    return UIHelper::isStringNOE(name) || name.trimmed().toLower() == u"user";
}

// Stores `user` as signed in, records this device for it and waits for that,
// then checks the guest and tester modes.
QCoro::Task<> signInWithOtp(SignInData user)
{
    firebase::SecretScrubber::shared().add(user.token);
    const LocalRepo::Persisted stored = LocalRepo().setUserData(user);
    co_await waitForSave(stored);
    co_await recordSignInDevice(user);
    co_await DefaultConfig::checkForGuestUser();
    co_await DefaultConfig::checkForTestUser();
}

QCoro::Task<tk::Json> verificationQueries(QString userEmailOrPhone, QString otp, QString authType)
{
    tk::Json queries = tk::Json::object();
    queries["useremail"] = userEmailOrPhone;
    queries["otp"] = otp;
    queries["device_id"] = co_await Utility().getDeviceId();
    queries["auth_type"] = authType;
    co_return queries;
}

QCoro::Task<OtpAuthenticationState> verifyLoginOtp(NetworkHelper api, VerifyOtp event)
{
    const tk::Json queries = co_await verificationQueries(
        event.userEmailOrPhone, event.otp, event.isLogin ? QStringLiteral("log_in") : QStringLiteral("sign_up"));
    const OtpSignInResponseModel reply = co_await api.verifyOtp(queries);
    if (!isAcceptedStatus(reply.status))
        co_return InvalidOtp{};
    if (!reply.user)
        throw tk::FormatError("expected an object, got null", "user");
    const SignInData user = SignInData::fromOtpUser(*reply.user);
    if (!isPlaceholderName(user.name)) {
        co_await signInWithOtp(user);
        co_return ValidOtp{.user = *reply.user};
    }
    // Not signed in yet: the token and id let the sign-up form call the API,
    // but without the user data nobody counts as logged in.
    firebase::SecretScrubber::shared().add(user.token);
    const LocalRepo::Persisted stored = LocalRepo().setUserIdForIncompleteUser(*reply.user);
    co_await waitForSave(stored);
    co_await recordSignInDevice(user);
    co_return IncompleteUser{};
}

QCoro::Task<OtpAuthenticationState> verifyInstituteOtp(NetworkHelper api, VerifyOtpForHalvorine event)
{
    tk::Json queries = co_await verificationQueries(event.userEmailOrPhone, event.otp, QStringLiteral("log_in"));
    queries["org_id"] = event.orgId;
    const OtpSignInResponseModel reply = co_await api.verifyOtp(std::move(queries));
    if (!isAcceptedStatus(reply.status))
        co_return InvalidOtp{};
    if (reply.app)
        co_await DefaultConfig::setupHalvorineApp(*reply.app);
    if (!reply.user)
        throw tk::FormatError("expected an object, got null", "user");
    co_await signInWithOtp(SignInData::fromOtpUser(*reply.user));
    co_return ValidOtp{.user = *reply.user};
}

QString requiredField(const tk::Json& fields, const char* name)
{
    const auto found = fields.find(name);
    if (found == fields.end() || !found->is_string())
        throw tk::FormatError(
            "expected a string, got " + std::string(found == fields.end() ? "nothing" : "another kind"), name);
    return found->get<QString>();
}

QCoro::Task<OtpAuthenticationState> completeSignUp(NetworkHelper api, tk::Json fields)
{
    co_await api.otpSignUp(fields);
    std::optional<SignInData> user = LocalRepo().getIncompleteUserData();
    if (!user)
        throw std::runtime_error("No sign-up is waiting to be completed");
    user->name = requiredField(fields, "name");
    user->state = requiredField(fields, "state");
    user->email = requiredField(fields, "email");
    const LocalRepo::Persisted stored = LocalRepo().setUserData(*user);
    co_await waitForSave(stored);
    co_return UserRegistered{};
}

QCoro::Task<OtpAuthenticationState> verifyPhoneChange(NetworkHelper api, VerifyOtpForProfileUpdate event)
{
    const std::optional<SignInData> user = LocalRepo().getUserData();
    if (!user)
        throw std::runtime_error("Nobody is signed in");
    tk::Json queries = tk::Json::object();
    queries["phone"] = event.phone;
    queries["otp"] = event.otp;
    queries["device_id"] = co_await Utility().getDeviceId();
    queries["devicetoken"] = user->token;
    const tk::Json reply = co_await api.verifyOtpForProfileUpdate(std::move(queries));
    const auto status = reply.find("status");
    if (status != reply.end() && tk::dartText(*status) == u"200")
        co_return OTPAuthenticated{};
    co_return InvalidOtp{};
}

QCoro::Task<OtpAuthenticationState> requestCode(NetworkHelper api, QString phone, std::optional<tk::Json> orgId)
{
    tk::Json queries = tk::Json::object();
    queries["phone"] = phone;
    queries["device_id"] = co_await Utility().getDeviceId();
    if (orgId)
        queries["org_id"] = *orgId;
    co_await api.requestOtpForLogin(std::move(queries));
    co_return OtpSent{};
}

} // namespace

template<typename E>
void OtpAuthenticationBloc::handle(QCoro::Task<> (OtpAuthenticationBloc::*handler)(E, Emit))
{
    on<E>([this, handler](E event, Emit emit) { return (this->*handler)(std::move(event), std::move(emit)); });
}

OtpAuthenticationBloc::OtpAuthenticationBloc(NetworkHelper networkHelper)
    : tk::Bloc<OtpAuthenticationEvent, OtpAuthenticationState>(OtpAuthenticationInitial{}),
      m_networkHelper(networkHelper)
{
    handle(&OtpAuthenticationBloc::requestOtp);
    handle(&OtpAuthenticationBloc::verifyOtp);
    handle(&OtpAuthenticationBloc::verifyOtpForProfileUpdate);
    handle(&OtpAuthenticationBloc::otpSignUp);
    handle(&OtpAuthenticationBloc::otpInvalid);
    handle(&OtpAuthenticationBloc::cancelOTPVerification);
    handle(&OtpAuthenticationBloc::resendOtpVia);
    handle(&OtpAuthenticationBloc::requestOtpForHalvorine);
    handle(&OtpAuthenticationBloc::verifyOtpForHalvorine);
}

QCoro::Task<> OtpAuthenticationBloc::requestOtp(RequestOtp event, Emit emit)
{
    return otpRequest(std::move(emit), [api = m_networkHelper, phone = std::move(event.phone)] {
        return requestCode(api, phone, std::nullopt);
    });
}

QCoro::Task<> OtpAuthenticationBloc::verifyOtp(VerifyOtp event, Emit emit)
{
    return otpRequest(std::move(emit),
                      [api = m_networkHelper, event = std::move(event)] { return verifyLoginOtp(api, event); });
}

QCoro::Task<> OtpAuthenticationBloc::verifyOtpForProfileUpdate(VerifyOtpForProfileUpdate event, Emit emit)
{
    emit(OtpAuthLoading{});
    std::optional<OtpAuthenticationState> next;
    try {
        next = co_await verifyPhoneChange(m_networkHelper, std::move(event));
    } catch (...) {
        const QString text = signInFailureText(std::current_exception());
        next = OtpAuthenticationError{
            .message = text.trimmed().toLower().contains(u"invalid otp") ? QStringLiteral("Invalid OTP") : text};
    }
    emit(std::move(*next));
}

QCoro::Task<> OtpAuthenticationBloc::otpSignUp(RegisterUserThroughOtp event, Emit emit)
{
    return otpRequest(std::move(emit), [api = m_networkHelper, fields = std::move(event.fields)] {
        return completeSignUp(api, fields);
    });
}

QCoro::Task<> OtpAuthenticationBloc::otpInvalid(OTPInvalid, Emit emit)
{
    emit(InvalidOtp{});
    co_return;
}

QCoro::Task<> OtpAuthenticationBloc::cancelOTPVerification(CancelOtpVerification, Emit emit)
{
    emit(OtpAuthenticationInitial{});
    co_return;
}

QCoro::Task<> OtpAuthenticationBloc::resendOtpVia(ResendOtpVia event, Emit emit)
{
    std::optional<OtpAuthenticationState> next;
    try {
        tk::Json body = tk::Json::object();
        body["mobile"] = event.mobile;
        body["type"] = event.type;
        const CustomResponseModel reply = co_await m_networkHelper.resendOTPWithCall(std::move(body));
        next = OtpResent{.message = reply.message};
    } catch (...) {
        next = otpFailed(std::current_exception());
    }
    emit(std::move(*next));
}

QCoro::Task<> OtpAuthenticationBloc::requestOtpForHalvorine(RequestOtpForHalvorine event, Emit emit)
{
    return otpRequest(std::move(emit), [api = m_networkHelper, event = std::move(event)] {
        return requestCode(api, event.phone, event.orgId);
    });
}

QCoro::Task<> OtpAuthenticationBloc::verifyOtpForHalvorine(VerifyOtpForHalvorine event, Emit emit)
{
    return otpRequest(std::move(emit),
                      [api = m_networkHelper, event = std::move(event)] { return verifyInstituteOtp(api, event); });
}
