#pragma once

#include <QString>

#include <variant>

// Asks for the chapters of one video.
struct FetchVideoTimestampEvent {
    // The video's course id; empty when it has none.
    QString itemId;
    // The video item's "id".
    QString videoId;
    // "10" for a folder course's video, else "1".
    QString itemType;
    bool operator==(const FetchVideoTimestampEvent&) const = default;
};

using VideoTimestampEvent = std::variant<FetchVideoTimestampEvent>;
