#include "toolkit/engine/binary_messenger.h"

#include "toolkit/async/completer.h"
#include "toolkit/async/uncaught_error.h"

#include <QCoreApplication>

#include <memory>

namespace tk {

void BinaryMessenger::setMessageHandler(const QString& channel, MessageHandler handler)
{
    if (handler)
        m_handlers.insert(channel, std::move(handler));
    else
        m_handlers.remove(channel);
}

bool BinaryMessenger::hasHandler(const QString& channel) const
{
    return m_handlers.contains(channel);
}

void BinaryMessenger::send(const QString& channel, QByteArray message, Reply reply)
{
    // Delivered on a later turn of the loop: the sender never runs inside the
    // handler's stack, nor the handler inside the sender's.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this, channel, message = std::move(message), reply = std::move(reply)]() mutable {
            const auto handler = m_handlers.constFind(channel);
            if (handler == m_handlers.cend()) {
                guarded([&] { reply(std::nullopt); });
                return;
            }
            // The handler gets its own copy: it may replace itself while running.
            const MessageHandler run = *handler;
            auto answered = std::make_shared<bool>(false);
            Responder respond = [reply, answered](QByteArray answer) {
                if (std::exchange(*answered, true))
                    return;
                guarded([&] { reply(std::move(answer)); });
            };
            try {
                run(message, respond);
            } catch (...) {
                reportUncaught(std::current_exception());
                // A handler that failed before answering still answers, so the
                // sender is not left waiting.
                respond(QByteArray());
            }
        },
        Qt::QueuedConnection);
}

QCoro::Task<std::optional<QByteArray>> BinaryMessenger::send(const QString& channel, QByteArray message)
{
    Completer<std::optional<QByteArray>> answer;
    send(channel, std::move(message), [answer](std::optional<QByteArray> reply) mutable {
        answer.complete(std::move(reply));
    });
    co_return co_await answer.future();
}

BinaryMessenger& defaultMessenger()
{
    static BinaryMessenger messenger;
    return messenger;
}

} // namespace tk
