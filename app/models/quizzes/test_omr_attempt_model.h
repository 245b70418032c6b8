#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

// Where one question of an OMR answer sheet stands. The OMR flow sets only
// unattempted and attempted; a stored markedForReview row is kept as it is.
enum class TestOmrAttemptState { unattempted, attempted, markedForReview };

// The state a stored code stands for: "1", "2" or "3". Throws
// std::invalid_argument "Unknown value: " followed by the code for any other.
[[nodiscard]] TestOmrAttemptState testOmrAttemptStateFromJson(const QString& code);
[[nodiscard]] QString testOmrAttemptStateCode(TestOmrAttemptState state);

// One row of an OMR answer sheet.
struct TestOmrAttemptModel final {
    // "1" to N.
    QString questionNo;
    // The marked letter ("A", "B", ...); empty when none.
    QString optionSelected;
    // Seconds the question had been on screen when its answer was last
    // marked.
    qint64 timeConsumed = 0;
    TestOmrAttemptState state = TestOmrAttemptState::unattempted;

    // All four keys are required. Throws tk::FormatError, naming the key, for
    // a missing or mistyped one, and std::invalid_argument for an unknown
    // state code.
    [[nodiscard]] static TestOmrAttemptModel fromMap(const tk::Json& map);
    [[nodiscard]] tk::Json toMap() const;

    friend bool operator==(const TestOmrAttemptModel&, const TestOmrAttemptModel&) = default;
};
