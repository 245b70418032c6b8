#pragma once

#include "platform/firebase/messaging/remote_message.h"

#include <QObject>
#include <QSet>
#include <QStringList>

#include <qcoro/qcorotask.h>

namespace firebase {

// Cloud Messaging topics. This desktop has no push registration service, so
// nothing can reach the device: the layer keeps the set of subscribed topics
// (for this run) and says through isDeliveryAvailable() that messages are not
// delivered; messageReceived never fires here. Subscribing still checks the
// topic name as the service would.
class FirebaseMessaging final : public QObject {
    Q_OBJECT

public:
    explicit FirebaseMessaging(QObject* parent = nullptr);
    ~FirebaseMessaging() override;
    Q_DISABLE_COPY_MOVE(FirebaseMessaging)

    // 1 to 900 characters of letters, digits and "- _ . ~ %".
    [[nodiscard]] static bool isValidTopicName(QStringView topic);

    // Throw MessagingException "invalid-argument" for a name the service
    // refuses.
    [[nodiscard]] QCoro::Task<> subscribeToTopic(QString topic);
    [[nodiscard]] QCoro::Task<> unsubscribeFromTopic(QString topic);

    // In text order.
    [[nodiscard]] QStringList subscribedTopics() const;
    // Whether messages can reach this device at all: never on this desktop.
    [[nodiscard]] bool isDeliveryAvailable() const { return false; }

Q_SIGNALS:
    // A message that arrived while the app runs.
    void messageReceived(const firebase::RemoteMessage& message);

private:
    QSet<QString> m_topics;
};

} // namespace firebase
