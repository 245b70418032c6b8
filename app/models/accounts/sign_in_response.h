#pragma once

#include "app/models/accounts/sign_in_data.h"
#include "toolkit/json/json_fwd.h"

#include <QString>

#include <optional>

// The answer of the password login and of the institute login.
struct SignInResponse final {
    // The status code in the body.
    qint64 status = 0;
    QString message;
    // None when "data" is absent or null.
    std::optional<SignInData> data;

    // Throws tk::FormatError unless "status" is an integer and "message" a
    // text, and for a "data" that is neither null nor a valid user.
    [[nodiscard]] static SignInResponse fromJson(const tk::Json& json);
    // status, message, data (null when none).
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const SignInResponse&, const SignInResponse&) = default;
};
