/*
 * Keeps a chat's messages in step with the database in three stages: the first page, then a live
 * query for new messages, and older pages on request. Reads run in detached coroutines that hold
 * the history through a QPointer, as it may be destroyed while they wait. Results go into
 * m_messages first and are then announced by signals.
 */
#include "app/screens/chat_screen/chat_history.h"

#include "app/firebase/chat_subscription.h"
#include "platform/firebase/database/value_listener.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"

#include <QDebug>

#include <exception>
#include <stdexcept>

namespace {

// Call it only inside a catch block; it reads the exception being handled.
QString chatFailureText()
{
    return QString::fromStdString(tk::describeError(std::current_exception()));
}

} // namespace

ChatHistory::ChatHistory(const char* chat, QObject* parent) : QObject(parent)
{
    // Without a database the history still exists: the first load then fails with an error, and
    // the live query and older pages do not start.
    try {
        m_firebase.emplace();
    } catch (const std::exception& error) {
        qWarning().noquote() << QStringLiteral("The ") + QString::fromUtf8(chat) +
                                    QStringLiteral(" has no database: ") + QString::fromUtf8(error.what());
    }
    m_live = new ChatSubscription([this] { return openLive(); },
                                  [this](const firebase::DataSnapshot& snapshot) { onLiveValue(snapshot); }, this);
}

ChatHistory::~ChatHistory() = default;

bool ChatHistory::isListening() const
{
    return m_live->isStarted();
}

// Does nothing once the first page is in or while it is being read.
void ChatHistory::retry()
{
    if (m_initialLoadDone || m_loadingFirstPage)
        return;
    tk::detach(loadFirstPage(this));
}

QCoro::Task<> ChatHistory::loadFirstPage(QPointer<ChatHistory> self)
{
    self->m_loadingFirstPage = true;
    self->m_loadError.reset();
    std::optional<QString> failure;
    std::optional<QList<ChatData>> page;
    // The failure is only noted here, so the check that the history still exists covers both
    // outcomes.
    try {
        if (!self->m_firebase)
            throw std::runtime_error("The chat's database is not available.");
        page = co_await self->readFirstPage();
    } catch (...) {
        failure = chatFailureText();
    }
    if (!self)
        co_return;
    self->m_loadingFirstPage = false;
    if (failure) {
        // The live query follows the first page only: nothing runs until a
        // retry reads it.
        self->m_loadError = failure;
        Q_EMIT self->loadFailed(*failure);
        co_return;
    }
    // The messages and the flag are set before the signal, and startLive does nothing until the
    // flag is true.
    self->m_messages.reset(self->firstPageShown(std::move(page)));
    self->m_initialLoadDone = true;
    Q_EMIT self->messagesReset();
    self->startLive();
}

void ChatHistory::startLive()
{
    if (m_initialLoadDone && m_firebase)
        m_live->start();
}

void ChatHistory::stopLive()
{
    m_live->stop();
}

void ChatHistory::onLiveValue(const firebase::DataSnapshot& snapshot)
{
    if (!snapshot.exists())
        return;
    // Values that add no message raise no signal.
    const qsizetype added = m_messages.merge(snapshot);
    if (added == 0)
        return;
    liveMessagesAdded();
    Q_EMIT messagesAdded(added);
}

void ChatHistory::loadOlderPage(qint64 before)
{
    if (m_isLoadingMore || !m_initialLoadDone || !m_firebase)
        return;
    // Set before the read starts, so a second request returns early.
    setLoadingMore(true);
    tk::detach(loadOlder(this, before));
}

QCoro::Task<> ChatHistory::loadOlder(QPointer<ChatHistory> self, qint64 before)
{
    std::optional<QString> failure;
    QList<ChatData> page;
    try {
        page = co_await self->readOlderPage(before);
    } catch (...) {
        failure = chatFailureText();
    }
    if (!self)
        co_return;
    if (failure) {
        Q_EMIT self->olderPageFailed(*failure);
    } else {
        // Told of an empty page too, while the signal goes out only for messages.
        self->olderPageRead(page);
        if (!page.isEmpty()) {
            self->m_messages.prepend(page);
            Q_EMIT self->olderMessagesLoaded(page.size());
        }
    }
    // Reached after failure as well as success; otherwise no older page could be asked for again.
    self->setLoadingMore(false);
}

void ChatHistory::setLoadingMore(bool loading)
{
    // Signals real changes only.
    if (m_isLoadingMore == loading)
        return;
    m_isLoadingMore = loading;
    Q_EMIT loadingMoreChanged(loading);
}
