#pragma once

#include "toolkit/json/json_fwd.h"

#include <QDateTime>
#include <QString>

// A stored attempt of a test, with the address of its answer file.
struct TestResultAttempt final {
    QString id;
    QString testId;
    QString userId;
    QString isCompleted;
    QString isAttempted;
    QString answer;
    // The uploaded answer file: the only member the result dialog reads.
    QString answerUrl;
    QString timeRemaining;
    QString marks;
    QDateTime startedOn;
    QDateTime updatedOn;
    QString isRevaluated;
    QString deleted;
    QString updatedMarks;

    // Throws tk::FormatError unless every key is a text and the two dates
    // read as ISO 8601 date-times (a blank may stand for the "T").
    [[nodiscard]] static TestResultAttempt fromJson(const tk::Json& json);
    // The keys in the order of the members above, the dates as ISO 8601.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const TestResultAttempt&, const TestResultAttempt&) = default;
};
