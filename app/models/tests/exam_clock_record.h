#pragma once

#include "toolkit/json/json_fwd.h"

#include <QList>

// Where a test attempt's countdown stood when it was last noted: kept in the
// answer journal so that a restarted app can deduct the time it was down.
// Its JSON form is a stored format.
struct ExamClockRecord final {
    // One entry per countdown, in section order; milliseconds.
    QList<qint64> remainingMs;
    // The countdown that was running (or paused).
    qint64 current = 0;
    bool paused = false;
    // Network time of the note, in milliseconds since the epoch.
    qint64 networkTimeMs = 0;

    // Throws tk::FormatError, naming the key, for a member that is missing
    // or of the wrong kind.
    [[nodiscard]] static ExamClockRecord fromJson(const tk::Json& json);
    // "remaining_ms", "current", "paused", "network_time_ms".
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const ExamClockRecord&, const ExamClockRecord&) = default;
};
