/*
 * Converts a push notification to and from JSON through one table that pairs each key with a
 * reader into the record and a writer out of it. fromJson parses text and hands the result to
 * fromMap, which runs the readers; toJson dumps what toMap builds with the writers of the same
 * table.
 */
#include "app/models/notifications/push_notification.h"

#include "app/models/record_fields.h"
#include "toolkit/json/strict_reader.h"
#include "toolkit/time/clock.h"

#include <array>
#include <string_view>

namespace {

using Notification = PushNotification;

// Rows in braces spell out both directions by hand because the member needs a conversion or a
// default that the helpers do not give it.
const auto kPushNotificationFields = std::to_array<RecordField<Notification>>({
    optionalText<&Notification::body>("body"),
    optionalText<&Notification::title>("notification_title"),
    {"itemtype",
     [](const tk::StrictReader& json, std::string_view key, Notification& record) {
         // A required read: a record without "itemtype" fails here and does not fall back to the
         // struct's default type.
         record.type = notificationTypeFromCode(json.text(key));
     },
     [](const Notification& record) { return tk::Json(notificationTypeCode(record.type)); }},
    optionalText<&Notification::url>("url"),
    optionalText<&Notification::itemId>("itemId"),
    optionalText<&Notification::notificationId>("notificationId"),
    optionalText<&Notification::image>("image"),
    optionalText<&Notification::dismissAfter>("dismissAfter"),
    optionalText<&Notification::ongoing>("ongoing"),
    optionalText<&Notification::showBuy>("showBuy"),
    {"receivedAt",
     [](const tk::StrictReader& json, std::string_view key, Notification& record) {
         record.receivedAt = json.optInteger(key);
     },
     [](const Notification& record) { return jsonOrNull(record.receivedAt); }},
    optionalText<&Notification::roomId>("roomId"),
    optionalText<&Notification::courseId>("courseId"),
    optionalText<&Notification::isFolderWise>("is_folder_wise"),
    asReceived<&Notification::enableClickTracking>("enable_click_tracking"),
    {"isRead",
     [](const tk::StrictReader& json, std::string_view key, Notification& record) {
         // Absent or null counts as unread, and the writer then puts out false, not null.
         record.isRead = json.optBoolean(key).value_or(false);
     },
     [](const Notification& record) { return tk::Json(record.isRead); }},
});

} // namespace

PushNotification PushNotification::fromMap(const tk::Json& map)
{
    return readFields<Notification>(map, kPushNotificationFields);
}

PushNotification PushNotification::fromJson(const QString& text)
{
    return fromMap(tk::parseJson(text));
}

tk::Json PushNotification::toMap() const
{
    return writeFields<Notification>(*this, kPushNotificationFields);
}

QString PushNotification::toJson() const
{
    return QString::fromUtf8(tk::dumpJson(toMap()));
}

void PushNotification::addTimestamp()
{
    // Replaces any earlier stamp, and reaches the stored text only if toJson or toMap runs
    // afterwards.
    receivedAt = tk::now().toMSecsSinceEpoch();
}
