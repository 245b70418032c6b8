#pragma once

#include "toolkit/json/json_fwd.h"

#include <QDateTime>
#include <QString>

// One current-affairs news video.
struct CaVideosData final {
    QString id;
    QString link;
    QString title;
    // Display text, not parsed.
    QString dateAndTime;
    QString liveStatus;
    QString downloadLink;
    QString views;
    QString likes;
    // The YouTube video id, enciphered; deciphered only when used.
    QString videoid;
    QDateTime published;
    QString duration;

    // Throws tk::FormatError, naming the key, for a key missing or not a
    // text, or a "published" that is not a date-time.
    [[nodiscard]] static CaVideosData fromJson(const tk::Json& json);
    // The eleven keys in the order above, "published" in ISO-8601 form.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const CaVideosData&, const CaVideosData&) = default;
};
