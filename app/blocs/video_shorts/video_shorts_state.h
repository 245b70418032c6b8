#pragma once

#include "app/models/video/video_short_data.h"

#include <QList>

#include <variant>

struct VideoShortsInitial {
    bool operator==(const VideoShortsInitial&) const = default;
};
struct VideoShortsLoading {
    bool operator==(const VideoShortsLoading&) const = default;
};
// The shorts in the server's order, never empty.
struct VideoShortsLoaded {
    QList<VideoShortData> shorts;
    bool operator==(const VideoShortsLoaded&) const = default;
};
// The server sent no shorts.
struct VideoShortsNoData {
    bool operator==(const VideoShortsNoData&) const = default;
};
// The feed could not be fetched or read.
struct VideoShortsError {
    bool operator==(const VideoShortsError&) const = default;
};

using VideoShortsState =
    std::variant<VideoShortsInitial, VideoShortsLoading, VideoShortsLoaded, VideoShortsNoData, VideoShortsError>;
