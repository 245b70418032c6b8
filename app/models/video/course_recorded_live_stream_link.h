#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

// One stream of a live class. The quality sheet hides a stream whose label
// contains "fast server" in any case.
struct CourseRecordedLiveStreamLink final {
    QString quality;
    // Enciphered with the field cipher; deciphered only when used.
    QString path;

    // Throws tk::FormatError for a "quality" or "path" that is missing or not
    // a text.
    [[nodiscard]] static CourseRecordedLiveStreamLink fromJson(const tk::Json& json);
    // quality, path.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const CourseRecordedLiveStreamLink&, const CourseRecordedLiveStreamLink&) = default;
};
