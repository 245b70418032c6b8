#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

#include <optional>

// One quality of a recorded video's download, as a content item lists it.
struct CourseRecordedDownloadLink final {
    // The bit rate as the server writes it.
    QString bitrate;
    // The label shown to the user, such as "720p".
    QString quality;
    std::optional<qint64> fileSize;
    // Enciphered with the field cipher; deciphered only when used.
    QString path;

    // Throws tk::FormatError for a "bitrate", "quality" or "path" that is
    // missing or not a text, and for a "file_size" that is neither an integer
    // nor null.
    [[nodiscard]] static CourseRecordedDownloadLink fromJson(const tk::Json& json);
    // bitrate, quality, file_size (null when none), path.
    [[nodiscard]] tk::Json toJson() const;
    // The path between line breaks, for logs.
    [[nodiscard]] QString toString() const;

    friend bool operator==(const CourseRecordedDownloadLink&, const CourseRecordedDownloadLink&) = default;
};
