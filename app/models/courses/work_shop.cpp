#include "app/models/courses/work_shop.h"

#include "app/models/record_field_kinds.h"

#include <array>

namespace {

constexpr auto kWorkShopFields = std::to_array<RecordField<WorkShop>>({
    optionalText<&WorkShop::id>("id"),
    optionalText<&WorkShop::title>("title"),
    optionalText<&WorkShop::description>("description"),
    optionalText<&WorkShop::image>("image"),
    dateTime<&WorkShop::startDate>("start_date"),
    optionalText<&WorkShop::duration>("duration"),
    dateTime<&WorkShop::endDate>("end_date"),
    asReceived<&WorkShop::price>("price"),
    asReceived<&WorkShop::mrp>("mrp"),
    asReceived<&WorkShop::isRecurring>("is_recurring"),
    asReceived<&WorkShop::allowPayment>("allow_payment"),
    asReceived<&WorkShop::isPurchased>("is_purchased"),
    optionalText<&WorkShop::status>("status"),
    optionalText<&WorkShop::meetingLink>("meeting_link"),
    asReceived<&WorkShop::allowJoin>("allow_join"),
});

} // namespace

WorkShop WorkShop::fromJson(const tk::Json& json)
{
    return readFields<WorkShop>(json, kWorkShopFields);
}

tk::Json WorkShop::toJson() const
{
    return writeFields<WorkShop>(*this, kWorkShopFields);
}
