#pragma once

#include "toolkit/json/json_fwd.h"

#include <QDateTime>
#include <QString>

// One featured (free) YouTube class; current-affairs videos come in the same
// form (CaVideosData).
struct FeaturedClassData final {
    QString id;
    // The YouTube link the card plays.
    QString link;
    QString title;
    QString dateAndTime;
    QString liveStatus;
    QString downloadLink;
    QString views;
    QString likes;
    QString videoid;
    QDateTime published;
    QString duration;

    // Throws tk::FormatError, naming the key, for a key missing or not a
    // text, or a "published" that is not a date-time.
    [[nodiscard]] static FeaturedClassData fromJson(const tk::Json& json);
    // The eleven keys in the order above, "published" in ISO-8601 form.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const FeaturedClassData&, const FeaturedClassData&) = default;
};
