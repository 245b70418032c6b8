#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

// One chapter of a recorded video.
struct VideoTimestampModel final {
    // Whole seconds as decimal digits.
    QString fromTime;
    QString toTime;
    QString title;

    // Throws tk::FormatError unless "from_time", "to_time" and "title" are
    // texts.
    [[nodiscard]] static VideoTimestampModel fromJson(const tk::Json& json);
    // from_time, to_time, title.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const VideoTimestampModel&, const VideoTimestampModel&) = default;
};
