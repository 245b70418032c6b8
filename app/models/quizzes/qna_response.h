#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

// One answered question inside a subjective test result. Every member is
// the text form of what the server sent (12 becomes "12"); missing or null
// is the empty text.
struct QnaResponse final {
    QString id;
    QString subjectiveTestId;
    QString subjectiveResultId;
    QString questionId;
    QString userId;
    // The student's answer.
    QString answer;
    // The teacher's remark on this answer.
    QString remarks;
    // HTML.
    QString question;

    // Throws tk::FormatError only when `json` is not an object.
    [[nodiscard]] static QnaResponse fromJson(const tk::Json& json);
    // The eight keys in the order of the members above.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const QnaResponse&, const QnaResponse&) = default;
};
