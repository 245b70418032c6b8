#pragma once

#include "toolkit/json/json_fwd.h"

#include <QDateTime>
#include <QString>

// One comment on a doubt.
struct AddDoubtCommentData final {
    QString id;
    QString doubtId;
    QString comment;
    QString userId;
    QString userName;
    // URL of the attached picture; "" when none.
    QString image;
    QString status;
    QString timestamp;
    QDateTime datetime;

    // Every key is required: throws tk::FormatError, naming it, for one that
    // is missing, null or not a text, and for a "datetime" that does not
    // read as an ISO 8601 date-time.
    [[nodiscard]] static AddDoubtCommentData fromJson(const tk::Json& json);
    // The keys in the order of the members above, "datetime" in ISO 8601.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const AddDoubtCommentData&, const AddDoubtCommentData&) = default;
};
