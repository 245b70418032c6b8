/*
 * Converts a stored test attempt from and to JSON through one table, which fromJson and toJson
 * share, so key names and order agree in both directions. Every row is required, so one missing
 * key rejects the whole attempt.
 */
#include "app/models/tests/test_result_attempt.h"

#include "app/models/record_field_kinds.h"

#include <array>

namespace {

using Attempt = TestResultAttempt;

// Marks and flags are texts like the rest: "marks" given as "12" reads, the number 12 fails. Only
// the two dates are converted.
constexpr auto kTestResultAttemptFields = std::to_array<RecordField<Attempt>>({
    requiredText<&Attempt::id>("id"),
    requiredText<&Attempt::testId>("test_id"),
    requiredText<&Attempt::userId>("user_id"),
    requiredText<&Attempt::isCompleted>("is_completed"),
    requiredText<&Attempt::isAttempted>("is_attempted"),
    requiredText<&Attempt::answer>("answer"),
    requiredText<&Attempt::answerUrl>("answer_url"),
    requiredText<&Attempt::timeRemaining>("time_remaining"),
    requiredText<&Attempt::marks>("marks"),
    requiredDateTime<&Attempt::startedOn>("started_on"),
    requiredDateTime<&Attempt::updatedOn>("updated_on"),
    requiredText<&Attempt::isRevaluated>("is_revaluated"),
    requiredText<&Attempt::deleted>("deleted"),
    requiredText<&Attempt::updatedMarks>("updated_marks"),
});

} // namespace

TestResultAttempt TestResultAttempt::fromJson(const tk::Json& json)
{
    return readFields<Attempt>(json, kTestResultAttemptFields);
}

tk::Json TestResultAttempt::toJson() const
{
    return writeFields<Attempt>(*this, kTestResultAttemptFields);
}
