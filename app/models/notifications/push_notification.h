#pragma once

#include "app/models/notifications/notification_type.h"
#include "toolkit/json/json.h"

#include <QString>

#include <optional>

// One push notification of the history the device keeps. The history stores
// each as the JSON text of toMap(), oldest first; nothing else of it is
// persisted.
struct PushNotification final {
    // Title and body may be HTML and may hold the placeholder "{name}".
    std::optional<QString> body;
    std::optional<QString> title;
    NotificationType type = NotificationType::course;
    // The link of the YouTube and web-page types.
    std::optional<QString> url;
    // The course, test series, folder course or live class pointed to.
    std::optional<QString> itemId;
    // The server's id of the notification.
    std::optional<QString> notificationId;
    // A picture shown under the text.
    std::optional<QString> image;
    // Kept and written back; nothing reads them.
    std::optional<QString> dismissAfter;
    std::optional<QString> ongoing;
    std::optional<QString> showBuy;
    // Milliseconds since the epoch when it was stored.
    std::optional<qint64> receivedAt;
    // The group-chat room of the group-chat type.
    std::optional<QString> roomId;
    // The course of the group-chat and live-class types.
    std::optional<QString> courseId;
    // "1" for a folder course.
    std::optional<QString> isFolderWise;
    // Kept and written back as it came, whatever its kind.
    tk::Json enableClickTracking;
    bool isRead = false;

    // Every key may be absent or null except "itemtype". Throws
    // tk::FormatError, naming the key, for a missing or non-text "itemtype", a
    // text member of another kind, a "receivedAt" that is not an integer or an
    // "isRead" that is not a boolean.
    [[nodiscard]] static PushNotification fromMap(const tk::Json& map);
    // fromMap of the object the text holds; tk::FormatError for text that is
    // not a JSON object.
    [[nodiscard]] static PushNotification fromJson(const QString& text);
    // All sixteen keys, none as null, the type as its code.
    [[nodiscard]] tk::Json toMap() const;
    // The compact JSON text of toMap().
    [[nodiscard]] QString toJson() const;

    // Stamps receivedAt with the current time on tk::clock().
    void addTimestamp();

    friend bool operator==(const PushNotification&, const PushNotification&) = default;
};
