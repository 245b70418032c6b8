#pragma once

#include "app/models/accounts/otp_sign_in_user_model.h"

#include <QString>

#include <variant>

// What the OTP controller reports.
struct OtpAuthenticationInitial {
    bool operator==(const OtpAuthenticationInitial&) const = default;
};
struct OtpAuthLoading {
    bool operator==(const OtpAuthLoading&) const = default;
};
struct OtpSent {
    bool operator==(const OtpSent&) const = default;
};
struct OtpResent {
    // The server's message.
    QString message;
    bool operator==(const OtpResent&) const = default;
};
struct ValidOtp {
    // The user as the verification answered, now stored as signed in.
    OtpSignInUserModel user;
    bool operator==(const ValidOtp&) const = default;
};
struct IncompleteUser {
    bool operator==(const IncompleteUser&) const = default;
};
struct InvalidOtp {
    bool operator==(const InvalidOtp&) const = default;
};
struct OtpAuthenticationError {
    QString message;
    bool operator==(const OtpAuthenticationError&) const = default;
};
struct OTPAuthenticated {
    bool operator==(const OTPAuthenticated&) const = default;
};
struct UserRegistered {
    bool operator==(const UserRegistered&) const = default;
};

using OtpAuthenticationState =
    std::variant<OtpAuthenticationInitial, OtpAuthLoading, OtpSent, OtpResent, ValidOtp, IncompleteUser, InvalidOtp,
                 OtpAuthenticationError, OTPAuthenticated, UserRegistered>;
