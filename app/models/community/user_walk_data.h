#pragma once

#include "toolkit/json/json_fwd.h"

#include <QDateTime>
#include <QString>

// One stored walk.
struct UserWalkData final {
    QString id;
    QString userId;
    // A whole number as text.
    QString noOfSteps;
    // Seconds, a whole number as text.
    QString walkingTime;
    // When the walk was stored.
    QDateTime datetime;
    QString enable;

    // Every key is required: throws tk::FormatError, naming it, for one that
    // is missing, null or not a text, and for a "datetime" that does not
    // read as an ISO 8601 date-time.
    [[nodiscard]] static UserWalkData fromJson(const tk::Json& json);
    // The keys in the order of the members above, "datetime" in ISO 8601.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const UserWalkData&, const UserWalkData&) = default;
};
