#include "app/storage/local_repo.h"

#include "app/helpers/logging_helper.h"
#include "app/models/live/live_comment_model.h"
#include "app/models/notifications/push_notification.h"
#include "app/models/payments/cart_data.h"
#include "app/models/payments/discount_data_model.h"
#include "app/storage/local_repo_keys.h"

#include <exception>
#include <limits>

namespace keys = local_repo_keys;

namespace {

QStringList storedNotifications()
{
    return LocalRepo::readOptTextList(keys::kPushNotifications).value_or(QStringList());
}

// The history holds a notification once: the same id, title and body (a
// missing value matching a missing one) is the same notification.
bool sameNotification(const PushNotification& first, const PushNotification& second)
{
    return first.notificationId == second.notificationId && first.title == second.title && first.body == second.body;
}

qint64 raised(qint64 count)
{
    return count == std::numeric_limits<qint64>::max() ? count : count + 1;
}

QString describeHistoryError(const std::exception& error)
{
    return QString::fromUtf8(error.what());
}

} // namespace

// Read, changed and written back without suspending: on the one UI thread no
// other operation comes in between, so two quick additions cannot lose one.
LocalRepo::Persisted LocalRepo::addNotification(PushNotification notification) const
{
    notification.addTimestamp();
    QStringList history = storedNotifications();
    for (const QString& text : history) {
        if (sameNotification(PushNotification::fromJson(text), notification)) {
            return settled(true);
        }
    }
    history.append(notification.toJson());
    if (history.size() > kNotificationHistoryLimit) {
        history.removeFirst();
    }
    (void)writeTextList(keys::kPushNotifications, history);
    // Saved in the same batch as the history, so this completes when both do.
    return writeInteger(keys::kUnseenNotificationsCount,
                        raised(readOptInteger(keys::kUnseenNotificationsCount).value_or(0)));
}

QList<PushNotification> LocalRepo::getNotifications() const
{
    QList<PushNotification> notifications;
    for (const QString& text : storedNotifications()) {
        notifications.append(PushNotification::fromJson(text));
    }
    return notifications;
}

LocalRepo::Persisted LocalRepo::markAllNotificationsAsRead() const
{
    const QStringList history = storedNotifications();
    if (history.isEmpty()) {
        return settled(true);
    }
    QStringList marked;
    marked.reserve(history.size());
    for (const QString& text : history) {
        try {
            PushNotification notification = PushNotification::fromJson(text);
            if (!notification.isRead) {
                notification.isRead = true;
                marked.append(notification.toJson());
                continue;
            }
        } catch (const std::exception&) {
            // Kept as it is: one unreadable entry must not lose the others.
        }
        marked.append(text);
    }
    return writeTextList(keys::kPushNotifications, marked);
}

LocalRepo::Persisted LocalRepo::clearNotification() const
{
    return writeTextList(keys::kPushNotifications, {});
}

LocalRepo::Persisted LocalRepo::saveLocalChatMessages(const QString& chatVideoKey,
                                                      const QList<LiveCommentModel>& messages) const
{
    try {
        return writeRecords(keys::localChatMessages(chatVideoKey), messages);
    } catch (const std::exception& error) {
        dLog(QStringLiteral("Error saving local chat messages: ") + describeHistoryError(error));
        return settled(false);
    }
}

QList<LiveCommentModel> LocalRepo::getLocalChatMessages(const QString& chatVideoKey) const
{
    try {
        return readRecords(keys::localChatMessages(chatVideoKey), &LiveCommentModel::fromJson);
    } catch (const std::exception& error) {
        dLog(QStringLiteral("Error loading local chat messages: ") + describeHistoryError(error));
        return {};
    }
}

// Both calls below catch and log their own failures.
LocalRepo::Persisted LocalRepo::trimLocalChatMessages(const QString& chatVideoKey) const
{
    const QList<LiveCommentModel> messages = getLocalChatMessages(chatVideoKey);
    if (messages.size() <= kLocalChatLimit) {
        return settled(true);
    }
    return saveLocalChatMessages(chatVideoKey, messages.last(kLocalChatLimit));
}

LocalRepo::Persisted LocalRepo::updateCart(const CartData& cart) const
{
    return writeRecord(keys::kCart, cart);
}

std::optional<CartData> LocalRepo::getCartData() const
{
    return readRecord(keys::kCart, &CartData::fromJson);
}

LocalRepo::Persisted LocalRepo::setDiscountModel(const DiscountDataModel& discount) const
{
    return writeRecord(keys::kDiscountModel, discount);
}

std::optional<DiscountDataModel> LocalRepo::getDiscountModel() const
{
    const std::optional<QString> discount = readOptText(keys::kDiscountModel);
    return discount ? std::optional(DiscountDataModel::fromRawJson(*discount)) : std::nullopt;
}

LocalRepo::Persisted LocalRepo::setAppliedCoupon(const QString& itemId, const DiscountDataModel& coupon) const
{
    return writeRecord(keys::appliedCoupon(itemId), coupon);
}

std::optional<DiscountDataModel> LocalRepo::getAppliedCoupon(const QString& itemId) const
{
    return readRecord(keys::appliedCoupon(itemId), &DiscountDataModel::fromJson);
}

LocalRepo::Persisted LocalRepo::clearAppliedCoupon(const QString& itemId) const
{
    return removeKey(keys::appliedCoupon(itemId));
}
