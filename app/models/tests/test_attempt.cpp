/*
 * Converts a test attempt between its struct and JSON through a single table of fields, which
 * fromJson hands to readFields and toJson to writeFields. A row added, renamed or removed there
 * changes both directions at once.
 */
#include "app/models/tests/test_attempt.h"

#include "app/models/record_field_kinds.h"

#include <array>

namespace {

// The header promises the keys in member order, so a row belongs where its member stands in the
// struct.
constexpr auto kTestAttemptFields = std::to_array<RecordField<TestAttempt>>({
    requiredText<&TestAttempt::id>("id"),
    requiredText<&TestAttempt::testId>("test_id"),
    requiredText<&TestAttempt::userId>("user_id"),
    requiredText<&TestAttempt::isCompleted>("is_completed"),
    requiredText<&TestAttempt::isAttempted>("is_attempted"),
    requiredText<&TestAttempt::answer>("answer"),
    requiredText<&TestAttempt::answerUrl>("answer_url"),
    requiredText<&TestAttempt::timeRemaining>("time_remaining"),
    requiredText<&TestAttempt::marks>("marks"),
    requiredDateTime<&TestAttempt::startedOn>("started_on"),
    requiredDateTime<&TestAttempt::updatedOn>("updated_on"),
});

} // namespace

TestAttempt TestAttempt::fromJson(const tk::Json& json)
{
    return readFields<TestAttempt>(json, kTestAttemptFields);
}

tk::Json TestAttempt::toJson() const
{
    return writeFields<TestAttempt>(*this, kTestAttemptFields);
}
