#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

#include <optional>

// A submission the device has begun, kept in the attempt's journal. Each
// step fixes what it produced before the next starts, so a retry or a
// restart after a kill uploads the same answer file, sends the same end
// request and never makes a second attempt.
struct TestSubmissionRecord final {
    // The submitted paper's "id" and "test_series_id".
    QString testId;
    QString testSeriesId;
    // The answer file's JSON text, as it is uploaded.
    QString answerFile;
    // The countdown's seconds left at the submission.
    qint64 timeRemaining = 0;
    // The client score of the submitted paper.
    double score = 0;
    // The series the test was opened from, whose pre-test answers go along.
    QString seriesId;
    // The uploaded answer file's address, once the upload gave it.
    std::optional<QString> answerUrl;
    // The end-of-attempt request's body as first sent (its JSON text).
    std::optional<QString> endBody;

    // Throws tk::FormatError, naming the key, for a member that is missing
    // or of the wrong kind.
    [[nodiscard]] static TestSubmissionRecord fromJson(const tk::Json& json);
    // "test_id", "test_series_id", "answer_file", "time_remaining", "score",
    // "series_id" and, once known, "answer_url" and "end_body".
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const TestSubmissionRecord&, const TestSubmissionRecord&) = default;
};
