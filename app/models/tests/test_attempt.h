#pragma once

#include "toolkit/json/json_fwd.h"

#include <QDateTime>
#include <QString>

// The attempt the server recorded when a test was submitted.
struct TestAttempt final {
    // Empty: no attempt was recorded.
    QString id;
    // Handed to the result dialog.
    QString testId;
    QString userId;
    QString isCompleted;
    QString isAttempted;
    // The answer, as the server keeps it.
    QString answer;
    QString answerUrl;
    QString timeRemaining;
    QString marks;
    QDateTime startedOn;
    QDateTime updatedOn;

    // Throws tk::FormatError unless every key is a text and the two dates
    // read as ISO 8601 date-times (a blank may stand for the "T").
    [[nodiscard]] static TestAttempt fromJson(const tk::Json& json);
    // The keys in the order of the members above, the dates as ISO 8601.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const TestAttempt&, const TestAttempt&) = default;
};
