#pragma once

#include "app/models/video/video_timestamp_model.h"

#include <QList>

#include <variant>

struct VideoTimestampInitialState {
    bool operator==(const VideoTimestampInitialState&) const = default;
};
// The chapters in the order the server sent them; may be empty.
struct VideoTimestampLoaded {
    QList<VideoTimestampModel> timestamps;
    bool operator==(const VideoTimestampLoaded&) const = default;
};
// Chapters are switched off (or there is no configuration): nothing was asked.
struct VideoTimestampDisabled {
    bool operator==(const VideoTimestampDisabled&) const = default;
};
struct VideoTimestampError {
    bool operator==(const VideoTimestampError&) const = default;
};

using VideoTimestampState =
    std::variant<VideoTimestampInitialState, VideoTimestampLoaded, VideoTimestampDisabled, VideoTimestampError>;
