#pragma once

#include "app/models/video/video_restriction_data_model.h"

#include <variant>

// What the view-limit controller reports, each state naming the player
// screen whose event led to it (0: nobody's, the controller's first state).
// A screen reacts only to the states of its own id.

// The controller's first state, and the moment a request begins, so a
// repeated answer counts as a new state.
struct RecordedPlayerInitial {
    quint64 screenId = 0;
    bool operator==(const RecordedPlayerInitial&) const = default;
};
// The video may be watched; what the limits leave of it.
struct CanViewVideo {
    quint64 screenId = 0;
    VideoRestrictionDataModel data;
    bool operator==(const CanViewVideo&) const = default;
};
// The video may not be watched: the player closes.
struct LimitExceeded {
    quint64 screenId = 0;
    bool operator==(const LimitExceeded&) const = default;
};
// The watch-time report was taken.
struct VideoWatchTimeUpdated {
    quint64 screenId = 0;
    bool operator==(const VideoWatchTimeUpdated&) const = default;
};

using RecordedPlayerState = std::variant<RecordedPlayerInitial, CanViewVideo, LimitExceeded, VideoWatchTimeUpdated>;
