#pragma once

#include "app/ui/tiles/notification_card.h"

// The notification history's card of every flavor but Orlenby's: the app
// logo in a round avatar beside the title, then the body, how long ago it
// came and its picture, on a white card.
class NotificationHistoryTile final : public NotificationCard {
    Q_OBJECT

public:
    NotificationHistoryTile(PushNotification notification, QString userName, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(NotificationHistoryTile)
};
