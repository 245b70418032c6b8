#pragma once

#include "app/models/tests/pretest_data.h"
#include "toolkit/json/json_fwd.h"

#include <QString>

#include <optional>

// The body of the end-of-attempt request.
struct EndTestAttemptRequestResource final {
    // The test id.
    QString id;
    // The uploaded answer file's address.
    QString answer;
    // The countdown's seconds left.
    qint64 timeRemaining = 0;
    // The client score.
    double marks = 0;
    // The series' pre-test answers, when stored.
    std::optional<PretestData> additionalAttributes;

    // The stored pre-test answers of `seriesId`, or none.
    [[nodiscard]] static std::optional<PretestData> fetchAdditionalAttributes(const QString& seriesId);
    // "id", "answer", "time_remaining" (decimal text), "marks" (the shortest
    // decimal text that reads back, ".0" on whole values) and, when there
    // are pre-test answers, "additional_attributes".
    [[nodiscard]] tk::Json toJson() const;
};
