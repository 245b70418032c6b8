#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

// One quality of a video's protected download copy.
struct CourseRecordedEncryptedLink final {
    QString quality;
    // Enciphered with the field cipher; deciphered only when used.
    QString path;

    // Throws tk::FormatError for a "quality" or "path" that is missing or not
    // a text.
    [[nodiscard]] static CourseRecordedEncryptedLink fromJson(const tk::Json& json);
    // quality, path.
    [[nodiscard]] tk::Json toJson() const;
    // "encrypted link : " followed by the path, for logs.
    [[nodiscard]] QString toString() const;

    friend bool operator==(const CourseRecordedEncryptedLink&, const CourseRecordedEncryptedLink&) = default;
};
