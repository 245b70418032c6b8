#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

#include <optional>

struct OtpSignInUserModel;

// The signed-in user. Stored whole as the account's user data, whose presence
// means being signed in; the sign-up completion and the profile update change
// name, state, email, phone and photo before storing it again.
struct SignInData final {
    QString userid;
    QString token;
    QString email;
    QString phone;
    // "" when the answer has no "photo"; a null one stays null.
    std::optional<QString> photo;
    QString name;
    QString username;
    std::optional<QString> state;
    // Groups of digits, the ids of the app categories the user picked.
    QString appCategory;
    bool isTester = false;
    std::optional<QString> reportUrl;
    std::optional<QString> info1;
    // Enciphered with the field cipher, as the server sent it.
    std::optional<QString> cd;

    // Throws tk::FormatError, naming the member, for a required member that
    // is missing or null and for any member of the wrong kind.
    [[nodiscard]] static SignInData fromJson(const tk::Json& json);
    // The signed-in record of a verified OTP user: the same checks as
    // fromJson, "photo" "" and "is_blank" dropped.
    [[nodiscard]] static SignInData fromOtpUser(const OtpSignInUserModel& user);
    // All thirteen members, nulls included, in the order of the fields above.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const SignInData&, const SignInData&) = default;
};
