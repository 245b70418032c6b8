#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

// What the view limit leaves of a video.
struct VideoRestrictionDataModel final {
    // As the server words it.
    QString timeLeft;
    qint64 videoViewsLeft = 0;

    // Throws tk::FormatError for a "time_left" that is missing or not a text.
    // "video_views_left" may be of any kind: its text form read as a whole
    // number, 0 when it is none ("null" included).
    [[nodiscard]] static VideoRestrictionDataModel fromJson(const tk::Json& json);
    // time_left, video_views_left.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const VideoRestrictionDataModel&, const VideoRestrictionDataModel&) = default;
};
