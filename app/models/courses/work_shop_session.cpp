#include "app/models/courses/work_shop_session.h"

#include "app/models/record_field_kinds.h"

#include <array>

namespace {

constexpr auto kWorkShopSessionFields = std::to_array<RecordField<WorkShopSession>>({
    asReceived<&WorkShopSession::id>("id"),
    optionalText<&WorkShopSession::title>("title"),
    dateTime<&WorkShopSession::startDatetime>("start_datetime"),
    dateTime<&WorkShopSession::endDatetime>("end_datetime"),
    optionalText<&WorkShopSession::meetingLink>("meeting_link"),
    asReceived<&WorkShopSession::workshopId>("workshop_id"),
    asReceived<&WorkShopSession::allowJoin>("allow_join"),
    optionalText<&WorkShopSession::status>("status"),
});

} // namespace

WorkShopSession WorkShopSession::fromJson(const tk::Json& json)
{
    return readFields<WorkShopSession>(json, kWorkShopSessionFields);
}

tk::Json WorkShopSession::toJson() const
{
    return writeFields<WorkShopSession>(*this, kWorkShopSessionFields);
}
