#pragma once

#include "app/config/screen_request.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

struct GroupChatRoomModel;
struct PushNotification;

namespace firebase {
class FirebaseMessaging;
}

// The push topics of this device: the institute's main topic, one per course
// or test series a list shows and one per group-chat room. Every topic starts
// with FlavorConfig::packageName. Each list screen hands over the topics of
// what it shows under its own preference key; the sync subscribes what is
// new and unsubscribes what left since the last sync under that key. This
// desktop receives no push message, so the topics only last the session.
//
// A topic whose subscription fails, a name the messaging service refuses
// included, is logged and skipped; the stored list is written all the same.
class NotificationHelper final {
public:
    NotificationHelper() = delete;

    // The messaging service of the default Firebase app, made with the
    // flavor's options on first use. Throws firebase::FirebaseException when
    // it cannot be made.
    [[nodiscard]] static firebase::FirebaseMessaging& messaging();

    // Subscribes package name + "-all" unless guest or test mode is on, and
    // logs "Subscribed to : " and the topic. A failure is thrown.
    [[nodiscard]] static QCoro::Task<> subscribeToMainTopic();

    // Package name, "-" and the slug; "-np-" instead of "-" when not paid.
    [[nodiscard]] static QString composeTopicfromSlug(const QString& slug, bool isPaid = true);

    // Subscribes the topics of `topics` missing from the list last stored
    // under `key` and unsubscribes those no longer wanted, the two side by
    // side, then stores `topics` as given. Does nothing, not even the write,
    // when the two lists hold the same topics. Syncs under one key run one at
    // a time, in the order they were asked for. Throws when the stored list
    // cannot be read or written.
    [[nodiscard]] static QCoro::Task<> syncTopicSubscriptions(QStringList topics, QString key);

    // The topics of a course's rooms (package name, "-", course slug, "-",
    // the room id in lower case with blanks as "-"), synced under
    // "GROUP_CHAT_TOPICS_" + the course slug. The room named "General" and
    // rooms without an id get none.
    [[nodiscard]] static QCoro::Task<> syncGroupChatRoomSubscriptions(QList<GroupChatRoomModel> rooms,
                                                                      QString courseSlug);

    // One after another, each awaited.
    [[nodiscard]] static QCoro::Task<> subscribeToTopics(QStringList topics);
    [[nodiscard]] static QCoro::Task<> unsubscribeFromTopics(QStringList topics);

    // The screen a tap on a stored notification opens, by its type; none when
    // the notification lacks what its screen needs, or its type opens
    // nothing. Signed out, every notification opens the welcome screen.
    [[nodiscard]] static std::optional<ScreenRequest> onNotificationTapped(const PushNotification& notification);
    // Whether an id or link names something: present, not blank and not "0".
    [[nodiscard]] static bool canRedirect(const std::optional<QString>& text);
};
