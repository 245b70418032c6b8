#pragma once

#include <QString>

#include <optional>

// The free-preview allowance: a student who has not bought a course may watch
// each of its preview videos for kAllowanceSeconds, counted across openings
// and restarts. The consumed seconds live in the preferences store, one
// integer per video and course; the count is kept on this device only.
class PreviewManager final {
public:
    static constexpr int kAllowanceSeconds = 600;

    // The one instance of the process.
    [[nodiscard]] static PreviewManager& instance();

    // The id the allowance is counted under: the item's video id, or its own
    // id when it has no separate video id. The gate that opens a preview and
    // the bar over its player both use it, so they count the same entry.
    [[nodiscard]] static QString allowanceId(const QString& videoId, const QString& id);

    // Every operation takes the video id and the course id (blank or none:
    // "default") in that order.

    // The stored seconds; 0 when none are stored or the store cannot be read.
    [[nodiscard]] int getConsumedTime(const QString& videoId, const std::optional<QString>& courseId) const;
    // Stores min(seconds, allowance); a negative value is ignored, a failed
    // write swallowed.
    void updateConsumedTime(const QString& videoId, const std::optional<QString>& courseId, int seconds) const;
    // Adds a positive `seconds` to the stored value.
    void incrementConsumedTime(const QString& videoId, const std::optional<QString>& courseId, int seconds) const;
    // What is left of the allowance, never below 0.
    [[nodiscard]] int getRemainingTime(const QString& videoId, const std::optional<QString>& courseId) const;
    [[nodiscard]] bool shouldAllowPlayback(const QString& videoId, const std::optional<QString>& courseId) const;

    // "preview_" + video id + "_" + course id (or "default").
    [[nodiscard]] static QString key(const QString& videoId, const std::optional<QString>& courseId);

private:
    PreviewManager() = default;
};
