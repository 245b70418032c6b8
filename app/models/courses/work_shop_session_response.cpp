#include "app/models/courses/work_shop_session_response.h"

#include "app/models/record_fields.h"

#include <array>

namespace {

constexpr auto kWorkShopSessionResponseFields = std::to_array<RecordField<WorkShopSessionResponse>>({
    asReceived<&WorkShopSessionResponse::message>("message"),
    asReceived<&WorkShopSessionResponse::status>("status"),
    requiredRecords<&WorkShopSessionResponse::data, &WorkShopSession::fromJson, &WorkShopSession::toJson>("data"),
});

} // namespace

WorkShopSessionResponse WorkShopSessionResponse::fromJson(const tk::Json& json)
{
    return readFields<WorkShopSessionResponse>(json, kWorkShopSessionResponseFields);
}

tk::Json WorkShopSessionResponse::toJson() const
{
    return writeFields<WorkShopSessionResponse>(*this, kWorkShopSessionResponseFields);
}
