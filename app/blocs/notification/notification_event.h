#pragma once

#include <variant>

// What the notifications page, the home screen and the controller itself ask
// of the notification controller.
struct LoadNotifications {
    bool operator==(const LoadNotifications&) const = default;
};
struct LoadNotificationCount {
    bool operator==(const LoadNotificationCount&) const = default;
};
struct MarkAllNotificationsAsRead {
    bool operator==(const MarkAllNotificationsAsRead&) const = default;
};

using NotificationEvent = std::variant<LoadNotifications, LoadNotificationCount, MarkAllNotificationsAsRead>;
