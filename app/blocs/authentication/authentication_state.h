/*
 * Defines the outcomes AuthenticationBloc emits as values in one variant, so a listener tells them
 * apart by type. Requests pass through Authenticating first, while the stored-user check, logout
 * and session expiry emit their result without it.
 */
#pragma once

#include "app/models/accounts/sign_in_data.h"
#include "toolkit/json/json.h"

#include <QString>

#include <variant>

// What the authentication controller reports.
struct AuthenticationIdle {
    bool operator==(const AuthenticationIdle&) const = default;
};
struct Authenticating {
    bool operator==(const Authenticating&) const = default;
};
struct AuthenticationSuccess {
    SignInData user;
    bool operator==(const AuthenticationSuccess&) const = default;
};
struct AuthenticationFailed {
    // The two logins word it with signInFailureText, other failed requests with the exception's
    // description.
    QString message;
    bool operator==(const AuthenticationFailed&) const = default;
};
struct UserLoggedIn {
    // True means that a stored user record exists and reads, not that the server still accepts its
    // token.
    bool isLoggedIn = false;
    bool operator==(const UserLoggedIn&) const = default;
};
struct UserLoggedOut {
    bool operator==(const UserLoggedOut&) const = default;
};
struct SessionExpiredState {
    bool operator==(const SessionExpiredState&) const = default;
};
struct NewUser {
    bool operator==(const NewUser&) const = default;
};
struct UserExists {
    bool operator==(const UserExists&) const = default;
};
struct OTPSent {
    bool operator==(const OTPSent&) const = default;
};
struct OTPVerified {
    bool operator==(const OTPVerified&) const = default;
};
// In the reset without an organisation, an exception from the check ends here; in the one with it,
// a reply whose status is not 200 does.
struct InvalidOTP {
    bool operator==(const InvalidOTP&) const = default;
};
struct PasswordChanged {
    bool operator==(const PasswordChanged&) const = default;
};
struct AccountDisabled {
    bool operator==(const AccountDisabled&) const = default;
};
struct HalvorineOTPSent {
    // Handed back from the event because the next reset step needs it and the bloc does not keep
    // it.
    tk::Json orgId;
    bool operator==(const HalvorineOTPSent&) const = default;
};
struct HalvorineOTPVerified {
    tk::Json orgId;
    bool operator==(const HalvorineOTPVerified&) const = default;
};

using AuthenticationState =
    std::variant<AuthenticationIdle, Authenticating, AuthenticationSuccess, AuthenticationFailed, UserLoggedIn,
                 UserLoggedOut, SessionExpiredState, NewUser, UserExists, OTPSent, OTPVerified, InvalidOTP,
                 PasswordChanged, AccountDisabled, HalvorineOTPSent, HalvorineOTPVerified>;
