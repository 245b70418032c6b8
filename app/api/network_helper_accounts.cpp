/*
 * Sends the account requests (password and code logins, sign-up, profile updates, password resets)
 * and turns each JSON reply into a typed result or an exception. A constant per request describes
 * the endpoint, and a coroutine method pairs it with the caller's JSON. Methods that judge the
 * HTTP status themselves use sendEndpoint and look at statusCode. The others go through
 * callEndpoint, directly or by way of envelopeOf, and see just the body. The methods keep nothing
 * between calls, so a caller supplies the fields for each step anew; HalvorineLogin alone also
 * reconfigures the app.
 */
#include "app/api/network_helper.h"

#include "app/api/custom_network_exception.h"
#include "app/api/custom_response_model.h"
#include "app/api/endpoint.h"
#include "app/config/default_config.h"
#include "app/helpers/log_redaction.h"
#include "app/helpers/logging_helper.h"
#include "app/models/accounts/halvorine_data.h"
#include "app/models/accounts/otp_sign_in_response_model.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/models/accounts/sign_in_response.h"
#include "app/models/accounts/update_response.h"
#include "toolkit/json/format_error.h"
#include "toolkit/json/json_kind.h"
#include "toolkit/json/strict_reader.h"
#include "toolkit/text/dart_text.h"

namespace {

// Shares its label and path with kUserLogin and differs only in skipHeaders, so a change of the
// login path has to be made in both.
const Endpoint kReviewUserLogin{.label = QStringLiteral("userLogin"),
                                .kind = RequestType::POST,
                                .path = QStringLiteral("post/userLogin"),
                                .skipHeaders = true};
const Endpoint kUserLogin{
    .label = QStringLiteral("userLogin"), .kind = RequestType::POST, .path = QStringLiteral("post/userLogin")};
// Designated initializers must follow the order in which Endpoint declares its members. A field
// left out, such as kind here, takes the default from Endpoint.
const Endpoint kCheckExistingUser{.label = QStringLiteral("checkExistingUser"),
                                  .path = QStringLiteral("get/check_user_exist"),
                                  .plainResponse = true};
const Endpoint kRequestOtpForLogin{.label = QStringLiteral("requestOtpForLogin"),
                                   .path = QStringLiteral("get/sendotp"),
                                   .errorText = Endpoint::ErrorText::None};
const Endpoint kResendOtpWithCall{.label = QStringLiteral("resendOTPWithCall"),
                                  .kind = RequestType::POST,
                                  .path = QStringLiteral("post/resend_otp_with_call"),
                                  .errorText = Endpoint::ErrorText::BodyMessage,
                                  .plainResponse = true};
const Endpoint kVerifyOtp{.label = QStringLiteral("verifyOtp"), .path = QStringLiteral("get/otpverify")};
const Endpoint kOtpSignUp{.label = QStringLiteral("otpSignUp"),
                          .kind = RequestType::POST,
                          .path = QStringLiteral("post/update_profile"),
                          .errorText = Endpoint::ErrorText::BodyMessage,
                          .skipHeaders = true};
const Endpoint kRequestOtpForProfileUpdate{.label = QStringLiteral("requestOtpForProfileUpdateApi"),
                                           .path = QStringLiteral("get/sendotpv2"),
                                           .errorText = Endpoint::ErrorText::None};
const Endpoint kVerifyOtpForProfileUpdate{.label = QStringLiteral("verifyOtpForProfileUpdateApi"),
                                          .path = QStringLiteral("get/otpverifywithoutuser")};
const Endpoint kPostUpdateProfile{.label = QStringLiteral("postUpdateProfile"),
                                  .kind = RequestType::POST,
                                  .path = QStringLiteral("post/update_profilev3")};
const Endpoint kResetPassword{.label = QStringLiteral("resetPassword"),
                              .path = QStringLiteral("get/checkemailforresetpassword")};
// Same path as kVerifyOtp under another label. The two replies are read differently: verifyOtp
// builds an OtpSignInResponseModel, while resetPasswordVerifyOtp builds the plain
// CustomResponseModel.
const Endpoint kResetPasswordVerifyOtp{.label = QStringLiteral("resetPasswordVerifyOtp"),
                                       .path = QStringLiteral("get/otpverify")};
const Endpoint kChangePassword{.label = QStringLiteral("changePassword"),
                               .kind = RequestType::POST,
                               .path = QStringLiteral("post/changepasswordwithotpv3")};
const Endpoint kDisableAccount{.label = QStringLiteral("disableAccount"),
                               .kind = RequestType::POST,
                               .path = QStringLiteral("post/disableUserAccount")};
const Endpoint kHalvorineLogin{.label = QStringLiteral("HalvorineLogin"),
                               .kind = RequestType::POST,
                               .path = QStringLiteral("post/halvorineLogin")};
const Endpoint kResetPasswordForHalvorine{.label = QStringLiteral("resetPasswordForHalvorine"),
                                          .path = QStringLiteral("get/checkemailforresetpasswordcoaching")};
const Endpoint kHalvorineResetPasswordVerifyOtp{.label = QStringLiteral("HalvorineResetPasswordVerifyOtp"),
                                                .path = QStringLiteral("get/otpverifycoaching"),
                                                .errorText = Endpoint::ErrorText::WholeBody};
const Endpoint kHalvorineChangePassword{.label = QStringLiteral("HalvorineChangePassword"),
                                        .kind = RequestType::POST,
                                        .path = QStringLiteral("post/changepasswordwithotpv3coaching")};

// The user of a login reply, which must carry one.
SignInData signedInUser(const tk::Json& body)
{
    const SignInResponse login = endpoint_result::modelFromBody<SignInResponse>(body);
    // Tested before the dereference below. The error names "data" as the place in the reply where
    // the object was expected, so a reply that parses but carries no user ends as a FormatError
    // and not as a refused login.
    if (!login.data)
        throw tk::FormatError("expected an object, got null", "data");
    // Returned by value, because login is local and ends with this call.
    return *login.data;
}

// A refused login or code check: the reply read as `Reply` (a reply without
// a body fails that parse), its message raised as CustomException.
template<typename Reply>
[[noreturn]] void refuseWithMessage(const tk::Json& body)
{
    // The message is wrapped in Json because CustomException takes a Json value. Reply only has to
    // offer a message member, which lets both SignInResponse and OtpSignInResponseModel be used.
    throw CustomException(tk::Json(endpoint_result::modelFromBody<Reply>(body).message));
}

// Both parameters are taken by value so that they live in the coroutine frame while the request is
// pending. The endpoint constants are copied on the way in, so the move below empties the copy and
// leaves the constant intact.
QCoro::Task<CustomResponseModel> envelopeOf(Endpoint endpoint, tk::Json params)
{
    const tk::Json body = co_await callEndpoint(std::move(endpoint), std::move(params));
    co_return endpoint_result::modelFromBody<CustomResponseModel>(body);
}

} // namespace

QCoro::Task<SignInData> NetworkHelper::reviewUserLogin(tk::Json body) const
{
    // Logging comes before the send because the next statement moves body away. Only the redacted
    // form is written, as the body holds login fields.
    dLog(tk::dartText(LogRedaction::redact(body)));
    const ApiResponse response = co_await sendEndpoint(kReviewUserLogin, std::move(body));
    // The reply is not read on this path, so a refusal without a body still ends as
    // CustomException. userLogin differs: it parses the reply to find a message.
    if (response.statusCode != 200)
        throw CustomException(tk::Json(QString()));
    co_return signedInUser(response.data);
}

QCoro::Task<SignInData> NetworkHelper::userLogin(tk::Json body) const
{
    dLog(tk::dartText(LogRedaction::redact(body)));
    const ApiResponse response = co_await sendEndpoint(kUserLogin, std::move(body));
    if (response.statusCode != 200)
        refuseWithMessage<SignInResponse>(response.data);
    co_return signedInUser(response.data);
}

QCoro::Task<bool> NetworkHelper::checkExistingUser(QString emailOrPhone) const
{
    tk::Json queries = tk::Json::object();
    queries["email_or_phone"] = emailOrPhone;
    const CustomResponseModel reply = co_await envelopeOf(kCheckExistingUser, std::move(queries));
    // No conversion is tried: true and false pass, while 1, "true" or a null data raises
    // FormatError. A malformed reply is therefore never mistaken for "no such user".
    if (!reply.data.is_boolean())
        throw tk::FormatError("expected a boolean, got " + std::string(tk::describeKind(reply.data)), "data");
    co_return reply.data.get<bool>();
}

// The reply body is dropped, so finishing without an exception is the only sign of success.
// Whatever callEndpoint throws reaches the code that awaits this task.
QCoro::Task<> NetworkHelper::requestOtpForLogin(tk::Json queries) const
{
    (void)co_await callEndpoint(kRequestOtpForLogin, std::move(queries));
}

QCoro::Task<CustomResponseModel> NetworkHelper::resendOTPWithCall(tk::Json body) const
{
    co_return co_await envelopeOf(kResendOtpWithCall, std::move(body));
}

QCoro::Task<OtpSignInResponseModel> NetworkHelper::verifyOtp(tk::Json queries) const
{
    const ApiResponse response = co_await sendEndpoint(kVerifyOtp, std::move(queries));
    // Refusal and success are read as the same model; only the status decides whether its message
    // is thrown or the whole model is returned.
    if (response.statusCode != 200)
        refuseWithMessage<OtpSignInResponseModel>(response.data);
    co_return endpoint_result::modelFromBody<OtpSignInResponseModel>(response.data);
}

QCoro::Task<> NetworkHelper::otpSignUp(tk::Json body) const
{
    (void)co_await callEndpoint(kOtpSignUp, std::move(body));
}

QCoro::Task<> NetworkHelper::requestOtpForProfileUpdate(tk::Json queries) const
{
    (void)co_await callEndpoint(kRequestOtpForProfileUpdate, std::move(queries));
}

QCoro::Task<tk::Json> NetworkHelper::verifyOtpForProfileUpdate(tk::Json queries) const
{
    // Not const, so that the final std::move can really move the body out; from a const response
    // it would silently copy.
    ApiResponse response = co_await sendEndpoint(kVerifyOtpForProfileUpdate, std::move(queries));
    // The message member is thrown as the Json it is, without parsing the reply into a model
    // first.
    if (response.statusCode != 200)
        throw CustomException(tk::memberOrNull(response.data, "message"));
    (void)endpoint_result::objectBody(response.data);
    co_return std::move(response.data);
}

QCoro::Task<UpdateResponse> NetworkHelper::postUpdateProfile(tk::Json body) const
{
    const tk::Json reply = co_await callEndpoint(kPostUpdateProfile, std::move(body));
    co_return endpoint_result::modelFromBody<UpdateResponse>(reply);
}

QCoro::Task<CustomResponseModel> NetworkHelper::resetPassword(tk::Json queries) const
{
    co_return co_await envelopeOf(kResetPassword, std::move(queries));
}

QCoro::Task<CustomResponseModel> NetworkHelper::resetPasswordVerifyOtp(tk::Json queries) const
{
    co_return co_await envelopeOf(kResetPasswordVerifyOtp, std::move(queries));
}

QCoro::Task<CustomResponseModel> NetworkHelper::changePassword(tk::Json body) const
{
    co_return co_await envelopeOf(kChangePassword, std::move(body));
}

QCoro::Task<CustomResponseModel> NetworkHelper::disableAccount() const
{
    // Sends an empty object, so the body itself does not say which account is meant.
    co_return co_await envelopeOf(kDisableAccount, tk::Json::object());
}

QCoro::Task<SignInData> NetworkHelper::HalvorineLogin(tk::Json body) const
{
    const ApiResponse response = co_await sendEndpoint(kHalvorineLogin, std::move(body));
    if (response.statusCode != 200)
        refuseWithMessage<SignInResponse>(response.data);
    // reply and status are references into response.data. They stay valid across the later
    // co_await because response lives in the coroutine frame.
    const tk::Json& reply = endpoint_result::objectBody(response.data);
    const tk::Json& status = tk::memberOrNull(reply, "status");
    // A second status, inside the body, must also be 200: HTTP 200 with {"status": 401} is refused
    // here. The integer test comes first so that get is not called on another kind; a missing
    // status or the string "200" is refused as well.
    if (!status.is_number_integer() || status.get<qint64>() != 200)
        throw UnauthorisedException(tk::memberOrNull(reply, "message"));
    // Read before anything is changed, so a reply with an unusable "app" record throws while the
    // app's configuration is still as it was.
    const HalvorineData institute = tk::StrictReader(reply).record("app", &HalvorineData::fromJson);
    // The user is read before the app moves to the institute: a reply that
    // cannot sign anyone in must not leave later requests (a retried login
    // included) going to the institute's root.
    const SignInData user = signedInUser(reply);
    // Awaited before the user is returned, so the caller gets the user only once the setup has
    // finished; if the setup throws, no user is returned.
    co_await DefaultConfig::setupHalvorineApp(institute);
    co_return user;
}

QCoro::Task<CustomResponseModel> NetworkHelper::resetPasswordForHalvorine(tk::Json queries) const
{
    co_return co_await envelopeOf(kResetPasswordForHalvorine, std::move(queries));
}

QCoro::Task<CustomResponseModel> NetworkHelper::HalvorineResetPasswordVerifyOtp(tk::Json queries) const
{
    // This check answers 203 for a code it accepts as well as 200.
    const ApiResponse response = co_await sendEndpoint(kHalvorineResetPasswordVerifyOtp, std::move(queries));
    // For example, 203 goes on to the parse below and 400 throws. The exception carries the whole
    // body, not just its message, or nullopt when the body is null. The accepted status itself is
    // not passed on, so callers get the same model type for 200 and 203.
    if (response.statusCode != 200 && response.statusCode != 203)
        throw BadRequestException(response.data.is_null() ? std::nullopt : std::optional(response.data));
    co_return endpoint_result::modelFromBody<CustomResponseModel>(response.data);
}

QCoro::Task<CustomResponseModel> NetworkHelper::HalvorineChangePassword(tk::Json body) const
{
    co_return co_await envelopeOf(kHalvorineChangePassword, std::move(body));
}
