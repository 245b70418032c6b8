#include "app/helpers/notification_helper.h"

#include "app/config/flavor_config.h"
#include "app/models/live/group_chat_room_model.h"
#include "app/storage/local_repo.h"
#include "app/storage/session_generation.h"
#include "platform/firebase/app/firebase_app.h"
#include "platform/firebase/messaging/firebase_messaging.h"
#include "toolkit/async/uncaught_error.h"

#include <QDebug>
#include <QSet>

#include <exception>
#include <stdexcept>

namespace {

// Firebase's own name for the app made from the platform's configuration.
const QString kDefaultFirebaseAppName = QStringLiteral("[DEFAULT]");
const QString kGroupChatTopicsKeyPrefix = QStringLiteral("GROUP_CHAT_TOPICS_");

QString topicPackageName()
{
    return FlavorConfig::instance().packageName.value_or(QString());
}

// The topics of `topics` missing from `others`, each once, in order.
QStringList topicsMissingFrom(const QStringList& topics, const QSet<QString>& others)
{
    QStringList missing;
    QSet<QString> seen;
    for (const QString& topic : topics) {
        if (!others.contains(topic) && !seen.contains(topic)) {
            seen.insert(topic);
            missing.append(topic);
        }
    }
    return missing;
}

// Runs `change` ("subscribing to" or "unsubscribing from") on each topic in
// turn; a failure is logged and the run goes on with the next topic.
template<typename Change>
QCoro::Task<> changeTopicsOneByOne(QStringList topics, const char* verb, Change change)
{
    for (const QString& topic : topics) {
        try {
            if (!firebase::FirebaseMessaging::isValidTopicName(topic))
                throw std::invalid_argument("the messaging service refuses the topic name");
            co_await change(NotificationHelper::messaging(), topic);
        } catch (...) {
            qWarning().noquote() << QStringLiteral("Error ") +
                                        QString::fromStdString(tk::describeError(std::current_exception())) + u' ' +
                                        QString::fromLatin1(verb) + u' ' + topic;
        }
    }
}

} // namespace

firebase::FirebaseMessaging& NotificationHelper::messaging()
{
    if (firebase::FirebaseApp::appNames().contains(kDefaultFirebaseAppName))
        return firebase::FirebaseApp::app(kDefaultFirebaseAppName).messaging();
    return firebase::FirebaseApp::initializeApp(
               kDefaultFirebaseAppName, FlavorConfig::instance().firebaseOptions.value_or(firebase::FirebaseOptions{}))
        .messaging();
}

QCoro::Task<> NotificationHelper::subscribeToMainTopic()
{
    const FlavorConfig& config = FlavorConfig::instance();
    if (config.guestMode.value_or(false) || config.testMode.value_or(false))
        co_return;
    const QString topic = topicPackageName() + QStringLiteral("-all");
    co_await messaging().subscribeToTopic(topic);
    qInfo().noquote() << QStringLiteral("Subscribed to : ") + topic;
}

QString NotificationHelper::composeTopicfromSlug(const QString& slug, bool isPaid)
{
    return topicPackageName() + (isPaid ? QStringLiteral("-") : QStringLiteral("-np-")) + slug;
}

QCoro::Task<> NotificationHelper::syncTopicSubscriptions(QStringList topics, QString key)
{
    // Two syncs under one key would both compare with the same stored list,
    // and the one finishing last would store its list over the other's
    // subscriptions.
    const SessionFence session;
    const LocalRepo::Turn turn = co_await LocalRepo::takeTurn(key);
    const QStringList stored = LocalRepo().getSlugs(key).value_or(QStringList());
    const QSet<QString> storedSet(stored.cbegin(), stored.cend());
    const QSet<QString> wantedSet(topics.cbegin(), topics.cend());
    const QStringList toAdd = topicsMissingFrom(topics, storedSet);
    const QStringList toDrop = topicsMissingFrom(stored, wantedSet);
    if (toAdd.isEmpty() && toDrop.isEmpty())
        co_return;

    // Both runs start at once and go side by side.
    QCoro::Task<> subscribing = subscribeToTopics(toAdd);
    QCoro::Task<> unsubscribing = unsubscribeFromTopics(toDrop);
    co_await subscribing;
    co_await unsubscribing;
    // A sign-out meanwhile wiped the stored lists; this one is the old account's.
    if (!session.holds())
        co_return;
    if (!co_await LocalRepo().setSlugs(topics, key))
        throw std::runtime_error("the subscribed topics could not be stored");
}

QCoro::Task<> NotificationHelper::syncGroupChatRoomSubscriptions(QList<GroupChatRoomModel> rooms, QString courseSlug)
{
    QStringList topics;
    for (const GroupChatRoomModel& room : rooms) {
        if (room.roomName == u"General" || !room.roomId)
            continue;
        const QString roomPart = room.roomId->toLower().replace(u' ', u'-');
        topics.append(topicPackageName() + u'-' + courseSlug + u'-' + roomPart);
    }
    co_await syncTopicSubscriptions(std::move(topics), kGroupChatTopicsKeyPrefix + courseSlug);
}

QCoro::Task<> NotificationHelper::subscribeToTopics(QStringList topics)
{
    co_await changeTopicsOneByOne(
        std::move(topics), "subscribing to",
        [](firebase::FirebaseMessaging& service, const QString& topic) { return service.subscribeToTopic(topic); });
}

QCoro::Task<> NotificationHelper::unsubscribeFromTopics(QStringList topics)
{
    co_await changeTopicsOneByOne(
        std::move(topics), "unsubscribing from",
        [](firebase::FirebaseMessaging& service, const QString& topic) { return service.unsubscribeFromTopic(topic); });
}
