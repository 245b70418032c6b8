#include "app/models/courses/work_shop_response.h"

#include "app/models/record_fields.h"

#include <array>

namespace {

constexpr auto kWorkShopResponseFields = std::to_array<RecordField<WorkShopResponse>>({
    asReceived<&WorkShopResponse::message>("message"),
    asReceived<&WorkShopResponse::status>("status"),
    optionalRecords<&WorkShopResponse::data, &WorkShop::fromJson, &WorkShop::toJson>("data"),
    asReceived<&WorkShopResponse::total>("total"),
});

} // namespace

WorkShopResponse WorkShopResponse::fromJson(const tk::Json& json)
{
    return readFields<WorkShopResponse>(json, kWorkShopResponseFields);
}

tk::Json WorkShopResponse::toJson() const
{
    return writeFields<WorkShopResponse>(*this, kWorkShopResponseFields);
}
