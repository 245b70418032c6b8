#pragma once

#include "toolkit/json/json_fwd.h"

#include <QDateTime>
#include <QString>

// One Telegram group of a course or test series.
struct TelegramData final {
    QString id;
    QString itemType;
    QString courseId;
    QString groupName;
    // The group's invitation link.
    QString link;
    QDateTime datetime;
    QString status;

    // Every key is required: throws tk::FormatError, naming it, for one that
    // is missing, null or not a text, and for a "datetime" that does not
    // read as an ISO 8601 date-time.
    [[nodiscard]] static TelegramData fromJson(const tk::Json& json);
    // The keys in the order of the members above, "datetime" in ISO 8601.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const TelegramData&, const TelegramData&) = default;
};
