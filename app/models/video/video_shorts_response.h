#pragma once

#include "app/models/video/video_short_data.h"
#include "toolkit/json/json_fwd.h"

#include <QList>
#include <QString>

#include <optional>

// The answer of the shorts feed, in the order the videos are shown.
struct VideoShortsResponse final {
    std::optional<qint64> status;
    std::optional<QString> message;
    // None when the answer has no "data" (or a null one).
    std::optional<QList<VideoShortData>> data;
    // Sent by the server, never used.
    std::optional<qint64> total;

    // Every member may be absent or null; one of another kind ("status" as a
    // text, "data" not a list of valid videos) throws tk::FormatError.
    [[nodiscard]] static VideoShortsResponse fromJson(const tk::Json& json);
    // status, message, data, total (null when none).
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const VideoShortsResponse&, const VideoShortsResponse&) = default;
};
