#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

// The answer of the delivery PIN-code check. Its own `status` decides: 200
// means the PIN code is served, anything else that it is not.
struct VerifyPinCodeResponse final {
    qint64 status = 0;
    QString message;
    QString data;

    // Throws tk::FormatError, naming the key, unless "status" is an integer
    // and "message" and "data" are texts.
    [[nodiscard]] static VerifyPinCodeResponse fromJson(const tk::Json& json);
    // status, message, data.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const VerifyPinCodeResponse&, const VerifyPinCodeResponse&) = default;
};
