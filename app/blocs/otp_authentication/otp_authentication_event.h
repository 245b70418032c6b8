#pragma once

#include "toolkit/json/json.h"

#include <QString>

#include <variant>

// What the code sign-in, sign-up and phone-change screens ask of the OTP
// controller.
struct RequestOtp {
    // The phone number or e-mail address as typed.
    QString phone;
    bool operator==(const RequestOtp&) const = default;
};
struct VerifyOtp {
    QString userEmailOrPhone;
    QString otp;
    // A login ("log_in") rather than a sign-up ("sign_up").
    bool isLogin = false;
    bool operator==(const VerifyOtp&) const = default;
};
struct VerifyOtpForProfileUpdate {
    QString otp;
    QString phone;
    bool operator==(const VerifyOtpForProfileUpdate&) const = default;
};
struct RegisterUserThroughOtp {
    // The sign-up form's fields, text to text, in the order they are sent.
    tk::Json fields = tk::Json::object();
    bool operator==(const RegisterUserThroughOtp&) const = default;
};
struct OTPInvalid {
    bool operator==(const OTPInvalid&) const = default;
};
struct CancelOtpVerification {
    bool operator==(const CancelOtpVerification&) const = default;
};
struct ResendOtpVia {
    QString type;
    QString mobile;
    bool operator==(const ResendOtpVia&) const = default;
};
// The organisation id is passed on as it came, whatever its kind.
struct RequestOtpForHalvorine {
    QString phone;
    tk::Json orgId;
    bool operator==(const RequestOtpForHalvorine&) const = default;
};
struct VerifyOtpForHalvorine {
    QString userEmailOrPhone;
    QString otp;
    tk::Json orgId;
    bool operator==(const VerifyOtpForHalvorine&) const = default;
};

using OtpAuthenticationEvent =
    std::variant<RequestOtp, VerifyOtp, VerifyOtpForProfileUpdate, RegisterUserThroughOtp, OTPInvalid,
                 CancelOtpVerification, ResendOtpVia, RequestOtpForHalvorine, VerifyOtpForHalvorine>;
