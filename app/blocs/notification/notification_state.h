#pragma once

#include "app/models/notifications/push_notification.h"

#include <QList>
#include <QString>

#include <variant>

// What the notification controller reports.
struct NotificationInitial {
    bool operator==(const NotificationInitial&) const = default;
};
struct NotificationLoading {
    bool operator==(const NotificationLoading&) const = default;
};
struct NotificationsLoaded {
    // Oldest first, as stored.
    QList<PushNotification> notifications;
    int unreadCount = 0;
    bool operator==(const NotificationsLoaded&) const = default;
};
struct NotificationCountLoaded {
    // Unread notifications.
    int count = 0;
    bool operator==(const NotificationCountLoaded&) const = default;
};
struct NotificationError {
    // The failure's text.
    QString message;
    bool operator==(const NotificationError&) const = default;
};

using NotificationState = std::variant<NotificationInitial, NotificationLoading, NotificationsLoaded,
                                       NotificationCountLoaded, NotificationError>;
