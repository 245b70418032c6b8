#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

// The answer of the profile update. A `status` other than 200 is a refusal,
// and `data` then says why.
struct UpdateResponse final {
    qint64 status = 0;
    QString message;
    QString data;

    // Throws tk::FormatError unless "status" is an integer and "message" and
    // "data" are texts.
    [[nodiscard]] static UpdateResponse fromJson(const tk::Json& json);
    // status, message, data.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const UpdateResponse&, const UpdateResponse&) = default;
};
