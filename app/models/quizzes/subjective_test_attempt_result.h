#pragma once

#include "app/models/quizzes/qna_response.h"
#include "toolkit/json/json_fwd.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The student's submission of one subjective test and, once marked, its
// result.
struct SubjectiveTestAttemptResult final {
    // Also the id under which the result and solution PDFs and the
    // discussion video open.
    QString id;
    QString userId;
    QString testId;
    // The submitted answer sheet.
    std::optional<QString> responsePdfLink;
    std::optional<QString> marksObtained;
    std::optional<QString> section1Marks;
    std::optional<QString> section2Marks;
    std::optional<QString> section3Marks;
    std::optional<QString> section4Marks;
    std::optional<QString> section5Marks;
    std::optional<QString> section1Name;
    std::optional<QString> section2Name;
    std::optional<QString> section3Name;
    std::optional<QString> section4Name;
    std::optional<QString> section5Name;
    // The marked answer sheet.
    std::optional<QString> resultPdfLink;
    // "1" takes the Reattempt button away.
    std::optional<QString> resultStatus;
    // The teacher's remark on the whole submission.
    std::optional<QString> remark;
    // None when the server's text does not read as a date-time.
    std::optional<QDateTime> attemptDatetime;
    std::optional<QDateTime> resultDatetime;
    QString base64;
    qint64 rank = 0;
    // The discussion video.
    std::optional<QString> solutionsVideo;
    std::optional<QString> solutionPdfLink;
    // The answered questions of a question-and-answer test.
    std::optional<QList<QnaResponse>> qna;

    // Throws tk::FormatError, naming the key, for a missing "id", "user_id",
    // "test_id", "attempt_datetime" or "result_datetime", a "rank" that is
    // not an integer, a "QNA" entry that is not an object, and any member of
    // another kind. Absent "base64" and "rank" read as "" and 0.
    [[nodiscard]] static SubjectiveTestAttemptResult fromJson(const tk::Json& json);
    // The keys in the order of the members above, dates as ISO 8601 texts
    // (null for none), "QNA" only when there is a list.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const SubjectiveTestAttemptResult&, const SubjectiveTestAttemptResult&) = default;
};
