#pragma once

#include <QString>

#include <optional>
#include <variant>

// What the profile update controller reports. Each handler starts with
// UpdateProfileLoading and ends in one outcome.
struct UpdateProfileInitial {
    bool operator==(const UpdateProfileInitial&) const = default;
};
struct UpdateProfileLoading {
    bool operator==(const UpdateProfileLoading&) const = default;
};
// The form holds what it was opened with: nothing to send.
struct NoChanges {
    bool operator==(const NoChanges&) const = default;
};
// The phone is unchanged: the form sends UpdateProfileData now.
struct UpdateOnlyName {
    std::optional<QString> photoUrl;
    bool operator==(const UpdateOnlyName&) const = default;
};
// A code went to the new phone: the form opens the code dialog.
struct VerifyPhoneForProfileUpdate {
    bool operator==(const VerifyPhoneForProfileUpdate&) const = default;
};
// The new phone is not a phone number; nothing was sent.
struct InvalidPhoneNumber {
    bool operator==(const InvalidPhoneNumber&) const = default;
};
struct UpdateProfileSuccess {
    bool operator==(const UpdateProfileSuccess&) const = default;
};
struct AadhaarVerified {
    bool operator==(const AadhaarVerified&) const = default;
};
// The request failed or the server refused it.
struct UpdateProfileError {
    QString message;
    bool operator==(const UpdateProfileError&) const = default;
};

using UpdateProfileState =
    std::variant<UpdateProfileInitial, UpdateProfileLoading, NoChanges, UpdateOnlyName, VerifyPhoneForProfileUpdate,
                 InvalidPhoneNumber, UpdateProfileSuccess, AadhaarVerified, UpdateProfileError>;
