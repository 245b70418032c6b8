#pragma once

#include "toolkit/json/json_fwd.h"

#include <QDateTime>
#include <QString>

// One doubt of a course's doubt list.
struct DoubtData final {
    QString id;
    // The question text.
    QString doubt;
    // "-1" when no exam was chosen.
    QString examId;
    QString userId;
    QString userName;
    QString courseId;
    // "" when the doubt is addressed to nobody.
    QString teacherId;
    QString teacherName;
    // URL of the attached picture; "" when none.
    QString image;
    QString status;
    QString timestamp;
    QDateTime datetime;

    // Every key is required: throws tk::FormatError, naming it, for one that
    // is missing, null or not a text, and for a "datetime" that does not
    // read as an ISO 8601 date-time.
    [[nodiscard]] static DoubtData fromJson(const tk::Json& json);
    // The keys in the order of the members above, "datetime" in ISO 8601.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const DoubtData&, const DoubtData&) = default;
};
