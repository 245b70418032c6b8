#pragma once

#include "app/models/video/course_recorded_encrypted_link.h"

#include <QList>
#include <QString>

#include <optional>

// What a recorded player is opened with: the content item's ids and title
// and the plain URL to play.
struct VideoPlayerModel final {
    // The content item's "id".
    QString id;
    // The item's "course_id" and "ytFlag"; the view-limit check needs both.
    std::optional<QString> courseId;
    std::optional<QString> ytFlag;
    // The item's "recording_schedule".
    std::optional<QString> chatId;
    // The item's "video_id".
    std::optional<QString> videoId;
    // Plain; empty while a quality is still to be chosen.
    QString url;
    QString title;
    std::optional<QString> image;
    std::optional<QString> recordingType;
    std::optional<QList<CourseRecordedEncryptedLink>> encryptedLinks;
    // The first stream link of a DRM item; played instead of `url` when
    // `isDrm` holds.
    std::optional<QString> streamLink;
    // None counts as false.
    std::optional<bool> isDrm;

    // A copy with only the URL replaced.
    [[nodiscard]] VideoPlayerModel copyWith(const QString& newUrl) const;
    // "VideoPlayerModel{id: …, courseId: …, …}" for logs. The plain URL is
    // a credential of sorts (it plays the video), so only a debug build
    // writes it; other builds write "[redacted]" in its place.
    [[nodiscard]] QString toString() const;

    friend bool operator==(const VideoPlayerModel&, const VideoPlayerModel&) = default;
};
