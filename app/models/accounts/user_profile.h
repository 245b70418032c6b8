#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

#include <optional>

// The full profile of the signed-in user, fetched apart from the sign-in and
// cached as the account's profile data. The server's "password" member is
// neither read nor kept.
struct UserProfile final {
    QString id;
    QString name;
    QString email;
    QString phone;
    QString username;
    QString photo;
    std::optional<QString> state;
    QString district;
    QString info1;
    QString info2;
    QString info3;
    QString info4;
    QString info5;
    // A whole number of referral credits, as text.
    QString referCredits;
    // The registration time as the server formats it.
    QString datetime;
    // A non-blank link means the user's Aadhaar is verified.
    std::optional<QString> aadharImage;
    QString aadharStatus;
    bool isBlank = false;
    QString referCode;

    // Throws tk::FormatError, naming the member, for a required member that
    // is missing or null and for any member of the wrong kind.
    [[nodiscard]] static UserProfile fromJson(const tk::Json& json);
    // The members in the order of the fields above.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const UserProfile&, const UserProfile&) = default;
};
