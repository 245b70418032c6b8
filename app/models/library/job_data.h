#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

// One government-job notice: a vacancy, a result or an admit card.
struct JobData final {
    QString id;
    QString title;
    QString titleHi;
    // A PDF when it contains ".pdf", else a web page.
    QString link;
    // "1" vacancy, "2" result, "3" admit card.
    QString category;
    QString image;

    // Throws tk::FormatError, naming the key, for a key missing or not a
    // text.
    [[nodiscard]] static JobData fromJson(const tk::Json& json);
    // id, title, title_hi, link, category, image.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const JobData&, const JobData&) = default;
};
