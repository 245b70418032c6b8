#include "app/blocs/notification/notification_bloc.h"

#include "app/storage/local_repo.h"
#include "toolkit/async/uncaught_error.h"

#include <algorithm>
#include <exception>
#include <optional>

namespace {

int unreadCount(const QList<PushNotification>& notifications)
{
    return static_cast<int>(std::ranges::count(notifications, false, &PushNotification::isRead));
}

} // namespace

NotificationBloc::NotificationBloc() : Bloc(NotificationInitial{})
{
    on<LoadNotifications>([this](LoadNotifications, Emit emit) { return loadNotifications(std::move(emit)); });
    on<LoadNotificationCount>(
        [this](LoadNotificationCount, Emit emit) { return loadNotificationCount(std::move(emit)); });
    on<MarkAllNotificationsAsRead>(
        [this](MarkAllNotificationsAsRead, Emit emit) { return markAllAsRead(std::move(emit)); });
}

QCoro::Task<> NotificationBloc::loadNotifications(Emit emit)
{
    emit(NotificationLoading{});
    std::optional<NotificationState> outcome;
    try {
        const LocalRepo repo;
        const QString lastLoginUserId = repo.getLastLoginUserId();
        if (!lastLoginUserId.trimmed().isEmpty() && lastLoginUserId != repo.getUserId()) {
            (void)co_await repo.clearNotification();
            (void)co_await repo.setLastLoginUserId(QString());
        }
        const QList<PushNotification> notifications = repo.getNotifications();
        outcome = NotificationsLoaded{.notifications = notifications, .unreadCount = unreadCount(notifications)};
    } catch (...) {
        outcome = NotificationError{.message = QString::fromStdString(tk::describeError(std::current_exception()))};
    }
    if (emit.isDone())
        co_return;
    const bool loaded = std::holds_alternative<NotificationsLoaded>(*outcome);
    emit(std::move(*outcome));
    if (loaded)
        add(MarkAllNotificationsAsRead{});
}

QCoro::Task<> NotificationBloc::loadNotificationCount(Emit emit)
{
    int count = 0;
    try {
        count = unreadCount(LocalRepo().getNotifications());
    } catch (const std::exception&) {
        // An unreadable history has nothing to count.
    }
    emit(NotificationCountLoaded{.count = count});
    co_return;
}

QCoro::Task<> NotificationBloc::markAllAsRead(Emit emit)
{
    try {
        (void)co_await LocalRepo().markAllNotificationsAsRead();
    } catch (...) {
        // The history stays as it was, so its unread count still holds.
        tk::reportUncaught(std::current_exception());
        co_return;
    }
    if (emit.isDone())
        co_return;
    emit(NotificationCountLoaded{.count = 0});
}
