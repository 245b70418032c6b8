#pragma once

#include <QString>

#include <optional>

// What the live-class flow and the quality sheet hand to every live player,
// and the players on to the live chat panel. Which members a route fills is
// the route's choice; any text may be absent.
struct LiveVideoPlayerModel final {
    std::optional<QString> id;
    std::optional<QString> courseId;
    // "0": the platform's stream; "1": YouTube; "2": a web embed.
    std::optional<QString> ytFlag;
    std::optional<QString> chatId;
    std::optional<QString> videoId;
    // The playable link, already deciphered.
    std::optional<QString> url;
    std::optional<QString> title;
    std::optional<QString> image;
    // "1": the player with rewind controls.
    std::optional<QString> liveRewindEnable;
    // The live id: the key of the class's chat, polls, hand raise and
    // presence.
    std::optional<QString> recordingSchedule;
    std::optional<QString> chatStatus;
    // The hosted live player's page, access token and cookie.
    std::optional<QString> hostedPlayerUrl;
    std::optional<QString> hostedPlayerToken;
    std::optional<QString> hostedCookieValue;
    std::optional<QString> hostedCookieKey;
    // The class is watched as a free preview.
    bool enablePreview = false;

    // A copy with only the URL replaced.
    [[nodiscard]] LiveVideoPlayerModel copyWith(const QString& newUrl) const;

    // "LiveVideoPlayerModel{id: ..., ...}" for logs: every member as name and
    // value, absent ones as null, except the hosted player's token and cookie
    // value, which are credentials and show only whether they are set.
    [[nodiscard]] QString toString() const;

    friend bool operator==(const LiveVideoPlayerModel&, const LiveVideoPlayerModel&) = default;
};
