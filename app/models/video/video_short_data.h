#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

#include <optional>

// One short video of the shorts feed. Only `videoUrl` is played from; the
// rest is carried as it came.
struct VideoShortData final {
    std::optional<QString> id;
    std::optional<QString> language;
    std::optional<QString> imageUrl;
    std::optional<QString> videoUrl;
    std::optional<QString> sortingparam;
    std::optional<QString> addedOn;
    std::optional<QString> deleted;

    // Every member is a text, null or absent; any other kind throws
    // tk::FormatError.
    [[nodiscard]] static VideoShortData fromJson(const tk::Json& json);
    // id, language, image_url, video_url, sortingparam, added_on, deleted
    // (null when none).
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const VideoShortData&, const VideoShortData&) = default;
};
