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

    // Whether fromTime is whole seconds as decimal digits, as the server
    // sends it.
    [[nodiscard]] bool startsOnWholeSeconds() const;
    // Where a tap on the chapter seeks to: the whole part of fromTime read as
    // a number of seconds; 0 when it is no number, or not one of 0 or more.
    [[nodiscard]] qint64 startSeconds() const;

    friend bool operator==(const VideoTimestampModel&, const VideoTimestampModel&) = default;
};
