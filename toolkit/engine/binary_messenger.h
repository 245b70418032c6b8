#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace tk {

// Carries encoded messages between App and the host's plugins on named
// channels. Both ends live on the UI thread; a message is handed to the
// channel's handler on a later turn of the event loop, as an engine would hand
// it across to the platform side.
class BinaryMessenger final {
public:
    // What the sender gets back: nullopt when no handler is installed on the
    // channel, an empty array when the handler does not implement the message,
    // otherwise the handler's encoded answer.
    using Reply = std::function<void(std::optional<QByteArray> answer)>;
    // How a handler answers; it may answer later, but at most once.
    using Responder = std::function<void(QByteArray answer)>;
    using MessageHandler = std::function<void(const QByteArray& message, Responder respond)>;

    BinaryMessenger() = default;
    Q_DISABLE_COPY_MOVE(BinaryMessenger)

    // One handler per channel: a later handler replaces the earlier one; an
    // empty handler removes it.
    void setMessageHandler(const QString& channel, MessageHandler handler);
    [[nodiscard]] bool hasHandler(const QString& channel) const;

    void send(const QString& channel, QByteArray message, Reply reply);
    [[nodiscard]] QCoro::Task<std::optional<QByteArray>> send(const QString& channel, QByteArray message);

private:
    QHash<QString, MessageHandler> m_handlers;
};

// The process-wide messenger that App's channels and the host's plugins share.
[[nodiscard]] BinaryMessenger& defaultMessenger();

} // namespace tk
