#pragma once

#include "app/models/uploads/presigned_url_data.h"
#include "toolkit/json/json_fwd.h"

#include <QString>

#include <optional>

// The answer of the presigned-URL request.
struct PresignedUrlResponseModel final {
    std::optional<qint64> status;
    // None when "data" is absent or null.
    std::optional<PresignedUrlData> data;
    std::optional<QString> msg;

    // Throws tk::FormatError, naming the key, for a member of another kind.
    [[nodiscard]] static PresignedUrlResponseModel fromJson(const tk::Json& json);
    // "status", "data" (only when present), "msg"; none as null.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const PresignedUrlResponseModel&, const PresignedUrlResponseModel&) = default;
};
