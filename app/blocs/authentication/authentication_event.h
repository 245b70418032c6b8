/*
 * Defines the requests AuthenticationBloc accepts as plain values gathered in one variant. The
 * bloc registers one handler for each alternative, so a new event needs both a place in the
 * variant and a handler. The password login and reset come in two forms, the second of which also
 * carries an organisation id that goes into the request.
 */
#pragma once

#include "toolkit/json/json.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <variant>

// What screens and the root ask of the authentication controller.
struct LoginUser {
    QString loginId;
    // Trimmed like the login id before it is sent, so outer spaces never reach the server.
    QString password;
    bool operator==(const LoginUser&) const = default;
};
// Answered from the stored user alone, with no request to the server.
struct IsUserLoggedIn {
    bool operator==(const IsUserLoggedIn&) const = default;
};
// With a null or already destroyed context the session still ends, only without a change of
// screen.
struct LogoutUser {
    // Where the logout navigates from.
    QPointer<QWidget> context;
    bool operator==(const LogoutUser&) const = default;
};
// Carries no screen: the handler takes the root navigator's current one.
struct SessionExpired {
    bool operator==(const SessionExpired&) const = default;
};
struct CreateAccount {
    bool operator==(const CreateAccount&) const = default;
};
struct RequestOTPForPasswordReset {
    QString userEmailOrPhone;
    bool operator==(const RequestOTPForPasswordReset&) const = default;
};
struct VerifyOTPForPasswordReset {
    QString userEmailOrPhone;
    QString otp;
    bool operator==(const VerifyOTPForPasswordReset&) const = default;
};
struct ChangePassword {
    QString userEmailOrPhone;
    QString newPassword;
    // The code goes to the server again with the new password, because the bloc keeps nothing from
    // the verification step.
    QString otp;
    bool operator==(const ChangePassword&) const = default;
};
struct DisableAccount {
    bool operator==(const DisableAccount&) const = default;
};
// The organisation id is passed on as it came, whatever its kind.
struct HalvorineLoginUser {
    QString loginId;
    QString password;
    tk::Json orgId;
    bool operator==(const HalvorineLoginUser&) const = default;
};
struct RequestOTPForHalvorinePasswordReset {
    QString userEmailOrPhone;
    tk::Json orgId;
    bool operator==(const RequestOTPForHalvorinePasswordReset&) const = default;
};
struct VerifyHalvorinePasswordResetOTP {
    QString userEmailOrPhone;
    QString otp;
    tk::Json orgId;
    bool operator==(const VerifyHalvorinePasswordResetOTP&) const = default;
};
struct ChangePasswordForHalvorine {
    QString userEmailOrPhone;
    QString newPassword;
    QString otp;
    tk::Json orgId;
    bool operator==(const ChangePasswordForHalvorine&) const = default;
};
// Answered with UserExists or NewUser, or AuthenticationFailed when the check itself fails.
struct CheckExistingUser {
    QString emailOrPhone;
    bool operator==(const CheckExistingUser&) const = default;
};

using AuthenticationEvent =
    std::variant<LoginUser, IsUserLoggedIn, LogoutUser, SessionExpired, CreateAccount, RequestOTPForPasswordReset,
                 VerifyOTPForPasswordReset, ChangePassword, DisableAccount, HalvorineLoginUser,
                 RequestOTPForHalvorinePasswordReset, VerifyHalvorinePasswordResetOTP, ChangePasswordForHalvorine,
                 CheckExistingUser>;
