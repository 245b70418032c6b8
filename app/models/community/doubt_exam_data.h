#pragma once

#include "toolkit/json/json_fwd.h"

#include <QDateTime>
#include <QString>

// One exam a doubt can be filed under.
struct DoubtExamData final {
    QString id;
    QString examName;
    QString status;
    QDateTime datetime;

    // Every key is required: throws tk::FormatError, naming it, for one that
    // is missing, null or not a text, and for a "datetime" that does not
    // read as an ISO 8601 date-time.
    [[nodiscard]] static DoubtExamData fromJson(const tk::Json& json);
    // "id", "exam_name", "status", "datetime" (ISO 8601).
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const DoubtExamData&, const DoubtExamData&) = default;
};
