#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace tk {

// Carries encoded messages between App and the host's plugins on named
// channels. Both ends live on the UI thread, which must run a
// QCoreApplication. A message reaches the channel's handler on a later turn of
// the event loop, and the answer reaches the sender on a later turn again, as
// an engine hands them across to the platform side and back: neither end ever
// runs inside the other's stack.
class BinaryMessenger final {
public:
    // What the sender gets back: nullopt when no handler is installed on the
    // channel (or the messenger is gone before delivering), an empty array
    // when the handler does not implement the message, otherwise the handler's
    // encoded answer. Called exactly once.
    using Reply = std::function<void(std::optional<QByteArray> answer)>;
    // How a handler answers; it may keep a copy and answer later. Only the
    // first answer counts. When the last copy is dropped without an answer,
    // the sender gets an empty answer, so nobody waits forever.
    using Responder = std::function<void(QByteArray answer)>;
    using MessageHandler = std::function<void(const QByteArray& message, Responder respond)>;

    BinaryMessenger();
    ~BinaryMessenger();
    Q_DISABLE_COPY_MOVE(BinaryMessenger)

    // One handler per channel: a later handler replaces the earlier one; an
    // empty handler removes it. Messages already queued go to the handler
    // installed when they are delivered.
    void setMessageHandler(const QString& channel, MessageHandler handler);
    [[nodiscard]] bool hasHandler(const QString& channel) const;

    void send(const QString& channel, QByteArray message, Reply reply);
    // Touches the messenger only until it has queued the message, so the
    // messenger may be destroyed while the answer is awaited.
    [[nodiscard]] QCoro::Task<std::optional<QByteArray>> send(QString channel, QByteArray message);

private:
    using Handlers = QHash<QString, MessageHandler>;

    // Shared with the queued deliveries, which hold it weakly: a delivery that
    // finds it gone answers "no handler" instead of touching a dead messenger.
    std::shared_ptr<Handlers> m_handlers;
};

// The process-wide messenger that App's channels and the host's plugins share.
[[nodiscard]] BinaryMessenger& defaultMessenger();

} // namespace tk
