#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

// The answer to a subjective test submission. The submission counts as
// accepted exactly when `message` is kAccepted.
struct PostSubjectiveTestResponse final {
    static inline const QString kAccepted = QStringLiteral("Submitted Successfully");

    qint64 status = 0;
    QString message;
    // The text form of "data" read as a whole number; 0 when it is missing
    // or not one.
    qint64 data = 0;

    // Throws tk::FormatError for a "status" that is not an integer or a
    // "message" that is not a text, missing ones included.
    [[nodiscard]] static PostSubjectiveTestResponse fromJson(const tk::Json& json);
    // "status", "message", "data".
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const PostSubjectiveTestResponse&, const PostSubjectiveTestResponse&) = default;
};
