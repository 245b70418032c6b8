#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

#include <optional>

// An OMR submission the device has begun, kept until the server took it.
// Each step fixes what it produced before the next starts, so a retry or a
// restart after a kill uploads the same answer file and sends the same end
// request: the server never sees a second attempt.
struct OmrSubmissionRecord final {
    QString testId;
    QString testSeriesId;
    // Epoch milliseconds of the submission, decimal text: the last folder of
    // the answer file's upload path.
    QString stamp;
    // The submitted record's JSON text (completed "1"), as it is uploaded.
    QString answerFile;
    // The uploaded answer file's address, once the upload gave it.
    std::optional<QString> answerUrl;
    // The end request's body as first sent (its JSON text).
    std::optional<QString> endBody;

    // Throws tk::FormatError, naming the key, for a member that is missing
    // or of the wrong kind.
    [[nodiscard]] static OmrSubmissionRecord fromJson(const tk::Json& json);
    // "test_id", "test_series_id", "stamp", "answer_file" and, once known,
    // "answer_url" and "end_body".
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const OmrSubmissionRecord&, const OmrSubmissionRecord&) = default;
};
