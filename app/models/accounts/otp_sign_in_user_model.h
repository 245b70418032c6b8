#pragma once

#include "toolkit/json/json.h"

#include <QString>

#include <optional>

// The user part of the OTP verification's answer. The server is loose about
// the kinds of most members, so those are kept exactly as they came (absent
// as null) and checked only where they are used: as a signed-in record
// (SignInData::fromOtpUser) or as the incomplete user's token and id.
struct OtpSignInUserModel final {
    tk::Json userid;
    tk::Json token;
    tk::Json email;
    tk::Json phone;
    tk::Json name;
    tk::Json username;
    tk::Json isBlank;
    tk::Json state;
    tk::Json appCategory;
    tk::Json isTester;
    std::optional<QString> reportUrl;
    std::optional<QString> info1;
    std::optional<QString> cd;

    // Throws tk::FormatError for a "report_url", "info_1" or "cd" that is
    // neither a text nor null.
    [[nodiscard]] static OtpSignInUserModel fromJson(const tk::Json& json);
    // The members in the order of the fields above; no "photo".
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const OtpSignInUserModel&, const OtpSignInUserModel&) = default;
};
