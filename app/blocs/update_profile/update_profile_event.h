#pragma once

#include "app/models/accounts/sign_in_data.h"

#include <QString>

#include <optional>
#include <variant>

// "Save Changes" on the profile form: decides between no request, a plain
// update and a phone change. Compared by the four texts only.
struct InitiateProfileUpdate {
    SignInData user;
    QString oldName;
    QString oldPhone;
    QString newName;
    QString newPhone;
    // A photo uploaded just before; normally none.
    std::optional<QString> photoUrl;

    bool operator==(const InitiateProfileUpdate& other) const
    {
        return oldName == other.oldName && oldPhone == other.oldPhone && newName == other.newName &&
               newPhone == other.newPhone;
    }
};

// The update itself, sent by the form after UpdateOnlyName and by the code
// dialog once the new number is confirmed.
struct UpdateProfileData {
    QString name;
    QString phone;
    QString district;
    std::optional<QString> photoUrl;

    bool operator==(const UpdateProfileData&) const = default;
};

// Records the address of the uploaded Aadhaar card image in the profile.
struct AadhaarVerificationEvent {
    QString aadhaarImageUrl;

    bool operator==(const AadhaarVerificationEvent&) const = default;
};

using UpdateProfileEvent = std::variant<InitiateProfileUpdate, UpdateProfileData, AadhaarVerificationEvent>;
