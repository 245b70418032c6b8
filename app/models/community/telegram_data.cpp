/*
 * Reads and writes one group through a shared table of keys, members and value kinds. The
 * conversion functions name no key themselves, so renaming a key or changing whether it is
 * required happens in its row, and both directions follow.
 */
#include "app/models/community/telegram_data.h"

#include "app/models/record_field_kinds.h"
#include "app/models/record_fields.h"

#include <array>

namespace {

// Wire order, which toJson keeps.
constexpr auto kTelegramDataFields = std::to_array<RecordField<TelegramData>>({
    requiredText<&TelegramData::id>("id"),
    requiredText<&TelegramData::itemType>("item_type"),
    requiredText<&TelegramData::courseId>("course_id"),
    requiredText<&TelegramData::groupName>("group_name"),
    requiredText<&TelegramData::link>("link"),
    dateTime<&TelegramData::datetime>("datetime"),
    requiredText<&TelegramData::status>("status"),
});

} // namespace

TelegramData TelegramData::fromJson(const tk::Json& json)
{
    return readFields<TelegramData>(json, kTelegramDataFields);
}

tk::Json TelegramData::toJson() const
{
    return writeFields<TelegramData>(*this, kTelegramDataFields);
}
