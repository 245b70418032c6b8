#pragma once

#include <QString>

#include <optional>

// What a live player opens with. The live players read more of it once they
// are built; the quality sheet needs the stream to play and which player to
// open.
struct LiveVideoPlayerModel final {
    // The plain stream link.
    QString url;
    // "1": the player with rewind controls.
    QString liveRewindEnable;
    // The live id: the key of the class's chat, polls, hand raise and
    // presence.
    std::optional<QString> recordingSchedule;
    std::optional<QString> chatStatus;

    // A copy with only the URL replaced.
    [[nodiscard]] LiveVideoPlayerModel copyWith(const QString& newUrl) const;

    friend bool operator==(const LiveVideoPlayerModel&, const LiveVideoPlayerModel&) = default;
};
