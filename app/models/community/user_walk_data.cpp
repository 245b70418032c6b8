/*
 * Reads and writes one walk by passing a single key table to the shared record helpers. The step
 * count and the walking time stay texts here, so code that calculates with them has to convert
 * them first.
 */
#include "app/models/community/user_walk_data.h"

#include "app/models/record_field_kinds.h"
#include "app/models/record_fields.h"

#include <array>

namespace {

// Wire order, which toJson keeps.
constexpr auto kUserWalkDataFields = std::to_array<RecordField<UserWalkData>>({
    requiredText<&UserWalkData::id>("id"),
    requiredText<&UserWalkData::userId>("user_id"),
    requiredText<&UserWalkData::noOfSteps>("no_of_steps"),
    requiredText<&UserWalkData::walkingTime>("walking_time"),
    dateTime<&UserWalkData::datetime>("datetime"),
    requiredText<&UserWalkData::enable>("enable"),
});

} // namespace

UserWalkData UserWalkData::fromJson(const tk::Json& json)
{
    return readFields<UserWalkData>(json, kUserWalkDataFields);
}

tk::Json UserWalkData::toJson() const
{
    return writeFields<UserWalkData>(*this, kUserWalkDataFields);
}
