#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

#include <optional>

// Where to store one file in the object storage.
struct PresignedUrlData final {
    // Where the file's bytes are PUT.
    std::optional<QString> presignedUrl;
    // The file's final URL once stored.
    std::optional<QString> actualUrl;

    // Throws tk::FormatError, naming the key, for a member that is neither a
    // text nor null.
    [[nodiscard]] static PresignedUrlData fromJson(const tk::Json& json);
    // "presignedUrl", "actualUrl"; none as null.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const PresignedUrlData&, const PresignedUrlData&) = default;
};
