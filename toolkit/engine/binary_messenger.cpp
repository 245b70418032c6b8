#include "toolkit/engine/binary_messenger.h"

#include "toolkit/async/completer.h"
#include "toolkit/async/uncaught_error.h"

#include <QCoreApplication>

namespace tk {
namespace {

// Runs `work` on a later turn of the UI thread's event loop.
void post(std::function<void()> work)
{
    QCoreApplication* application = QCoreApplication::instance();
    // Once the application is gone (a responder dropped at exit), nobody is
    // left to be answered.
    if (!application)
        return;
    QMetaObject::invokeMethod(
        application, [work = std::move(work)] { guarded(work); }, Qt::QueuedConnection);
}

// The sender's side of one message: answers the sender once, on a later turn,
// and answers "not implemented" if the handler lets go without answering.
class PendingReply final {
public:
    explicit PendingReply(BinaryMessenger::Reply reply) : m_reply(std::move(reply)) {}
    Q_DISABLE_COPY_MOVE(PendingReply)

    ~PendingReply()
    {
        if (m_reply)
            answer(QByteArray());
    }

    void answer(std::optional<QByteArray> answer)
    {
        if (!m_reply)
            return;
        post([reply = std::exchange(m_reply, {}), answer = std::move(answer)] { reply(answer); });
    }

private:
    BinaryMessenger::Reply m_reply;
};

} // namespace

BinaryMessenger::BinaryMessenger() : m_handlers(std::make_shared<Handlers>())
{}

BinaryMessenger::~BinaryMessenger() = default;

void BinaryMessenger::setMessageHandler(const QString& channel, MessageHandler handler)
{
    if (handler)
        m_handlers->insert(channel, std::move(handler));
    else
        m_handlers->remove(channel);
}

bool BinaryMessenger::hasHandler(const QString& channel) const
{
    return m_handlers->contains(channel);
}

void BinaryMessenger::send(const QString& channel, QByteArray message, Reply reply)
{
    auto pending = std::make_shared<PendingReply>(std::move(reply));
    post([handlers = std::weak_ptr<Handlers>(m_handlers), channel, message = std::move(message), pending] {
        const std::shared_ptr<Handlers> alive = handlers.lock();
        const auto found = alive ? alive->constFind(channel) : Handlers::const_iterator();
        if (!alive || found == alive->cend()) {
            pending->answer(std::nullopt);
            return;
        }
        // The handler runs from its own copy: it may replace or remove itself.
        const MessageHandler handler = *found;
        const Responder respond = [pending](QByteArray answer) { pending->answer(std::move(answer)); };
        try {
            handler(message, respond);
        } catch (...) {
            reportUncaught(std::current_exception());
            pending->answer(QByteArray());
        }
    });
}

QCoro::Task<std::optional<QByteArray>> BinaryMessenger::send(QString channel, QByteArray message)
{
    Completer<std::optional<QByteArray>> answer;
    send(channel, std::move(message),
         [answer](std::optional<QByteArray> reply) mutable { answer.complete(std::move(reply)); });
    co_return co_await answer.future();
}

BinaryMessenger& defaultMessenger()
{
    static BinaryMessenger messenger;
    return messenger;
}

} // namespace tk
