#pragma once

#include "toolkit/json/json_fwd.h"

#include <QDateTime>
#include <QString>

// One current-affairs "byte": a short news picture.
struct CaBytesData final {
    QString id;
    QString language;
    QString imageUrl;
    QDateTime addedOn;

    // Throws tk::FormatError, naming the key, for a key missing or not a
    // text, or an "added_on" that is not a date-time.
    [[nodiscard]] static CaBytesData fromJson(const tk::Json& json);
    // id, language, image_url, added_on (ISO-8601).
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const CaBytesData&, const CaBytesData&) = default;
};
