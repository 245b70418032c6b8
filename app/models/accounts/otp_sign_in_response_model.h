#pragma once

#include "app/models/accounts/halvorine_data.h"
#include "app/models/accounts/otp_sign_in_user_model.h"
#include "toolkit/json/json.h"

#include <optional>

// The answer of the OTP verification. "status", "message" and "data" are kept
// exactly as they came (absent as null): callers compare the status with the
// number 200 themselves.
struct OtpSignInResponseModel final {
    tk::Json status;
    tk::Json message;
    tk::Json data;
    std::optional<OtpSignInUserModel> user;
    // The chosen institute of a multi-institute login.
    std::optional<HalvorineData> app;

    // Throws tk::FormatError for a "user" or "app" that is neither null nor a
    // valid record.
    [[nodiscard]] static OtpSignInResponseModel fromJson(const tk::Json& json);
    // status, message, data, user, app (null when none).
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const OtpSignInResponseModel&, const OtpSignInResponseModel&) = default;
};
