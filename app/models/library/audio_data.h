#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

// One recorded audio class.
struct AudioData final {
    QString id;
    QString link;
    QString title;
    QString dateAndTime;
    QString liveStatus;
    // The playable link, enciphered; deciphered only when played.
    QString downloadLink;

    // Throws tk::FormatError, naming the key, for a key missing or not a
    // text.
    [[nodiscard]] static AudioData fromJson(const tk::Json& json);
    // id, link, title, date_and_time, live_status, download_link.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const AudioData&, const AudioData&) = default;
};
