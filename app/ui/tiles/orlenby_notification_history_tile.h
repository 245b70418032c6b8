#pragma once

#include "app/ui/tiles/notification_card.h"

// The Orlenby flavor's notification card: a white box with a thin border and
// rounded corners, the app logo square on the left and, beside it, the title,
// the body, the picture and the date and time received.
class OrlenbyNotificationHistoryTile final : public NotificationCard {
    Q_OBJECT

public:
    OrlenbyNotificationHistoryTile(PushNotification notification, QString userName, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(OrlenbyNotificationHistoryTile)
};
