#pragma once

#include "app/blocs/notification/notification_event.h"
#include "app/blocs/notification/notification_state.h"
#include "toolkit/bloc/bloc.h"

// The app-wide controller of the notification history the device keeps: the
// page loads it, the home screen's bell counts the unread ones, and every
// load is followed by marking them all read, which brings the count to 0
// while the page goes on showing the list it loaded.
//
// A history left by another user (the one who last signed out on this
// device) is emptied on the first load after someone else signed in; the
// same user signing in again keeps it. A stored entry that does not read
// fails the load (NotificationError with the failure's text) and makes the
// count 0; marking read leaves such an entry as stored.
class NotificationBloc final : public tk::Bloc<NotificationEvent, NotificationState> {
public:
    NotificationBloc();

private:
    using Emit = tk::Emitter<NotificationState>;

    QCoro::Task<> loadNotifications(Emit emit);
    QCoro::Task<> loadNotificationCount(Emit emit);
    QCoro::Task<> markAllAsRead(Emit emit);
};
