#include "app/screens/chat_screen/help_chat_messages.h"

#include "app/firebase/chat_subscription.h"
#include "app/storage/local_repo.h"
#include "platform/firebase/database/value_listener.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/widgets/app_lifecycle.h"

#include <QDebug>

#include <exception>

namespace {

QString helpChatFailureText()
{
    return QString::fromStdString(tk::describeError(std::current_exception()));
}

} // namespace

HelpChatMessages::HelpChatMessages(QObject* parent) : QObject(parent)
{
    try {
        m_firebase.emplace();
    } catch (const std::exception& error) {
        qWarning().noquote() << QStringLiteral("The help chat has no database: ") + QString::fromUtf8(error.what());
    }
    m_realtimeSubscription =
        new ChatSubscription([this] { return m_firebase->chatStream(m_userId); },
                             [this](const firebase::DataSnapshot& snapshot) { onLiveValue(snapshot); }, this);
    connect(&tk::AppLifecycle::instance(), &tk::AppLifecycle::stateChanged, this, &HelpChatMessages::handleLifecycle);
}

HelpChatMessages::~HelpChatMessages() = default;

bool HelpChatMessages::isListening() const
{
    return m_realtimeSubscription->isStarted();
}

void HelpChatMessages::start()
{
    m_userId = LocalRepo().getUserId();
    if (m_firebase) {
        try {
            m_firebase->setUserDetails();
        } catch (const std::exception& error) {
            qWarning().noquote() << QStringLiteral("The help chat's user details were not written: ") +
                                        QString::fromUtf8(error.what());
        }
    }
    retry();
}

void HelpChatMessages::retry()
{
    if (m_initialLoadDone || m_loadingFirstPage)
        return;
    tk::detach(loadInitialMessages(this));
}

QCoro::Task<> HelpChatMessages::loadInitialMessages(QPointer<HelpChatMessages> self)
{
    self->m_loadingFirstPage = true;
    self->m_loadError.reset();
    std::optional<QString> failure;
    firebase::DataSnapshot page;
    try {
        if (!self->m_firebase)
            throw std::runtime_error("The chat's database is not available.");
        const firebase::Query newest = self->m_firebase->chatQuery(self->m_userId);
        page = co_await newest.get();
    } catch (...) {
        failure = helpChatFailureText();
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
    QList<ChatData> messages = FirebaseHelper::chatMessages(page);
    if (messages.isEmpty()) {
        self->m_welcome = ChatData::adminMessage();
        messages.append(*self->m_welcome);
    }
    // A page without a single message still has an oldest time, the welcome
    // message's; only no conversation at all leaves it unknown.
    if (page.exists())
        self->m_oldestPostedAt = messages.constFirst().postedAt;
    self->m_messages.reset(std::move(messages));
    self->m_initialLoadDone = true;
    Q_EMIT self->messagesReset();
    self->startRealTimeListener();
}

void HelpChatMessages::startRealTimeListener()
{
    if (!m_initialLoadDone || m_userId.isEmpty() || !m_firebase)
        return;
    m_realtimeSubscription->start();
}

void HelpChatMessages::restartRealTimeListener()
{
    m_realtimeSubscription->stop();
    startRealTimeListener();
}

void HelpChatMessages::onLiveValue(const firebase::DataSnapshot& snapshot)
{
    if (!snapshot.exists())
        return;
    const qsizetype added = m_messages.merge(snapshot);
    if (added > 0)
        Q_EMIT messagesAdded(added);
}

void HelpChatMessages::handleLifecycle(tk::AppLifecycleState state)
{
    if (state == tk::AppLifecycleState::resumed)
        restartRealTimeListener();
    else if (state == tk::AppLifecycleState::paused)
        m_realtimeSubscription->stop();
}

std::optional<qint64> HelpChatMessages::oldestDatabaseTime() const
{
    for (const ChatData& message : m_messages.messages())
        if (!m_welcome || !(message == *m_welcome))
            return message.postedAt;
    return std::nullopt;
}

void HelpChatMessages::loadMoreMessages()
{
    if (m_isLoadingMore || m_hasReachedEnd || !m_initialLoadDone || !m_firebase)
        return;
    if (!m_oldestPostedAt)
        m_oldestPostedAt = oldestDatabaseTime();
    if (!m_oldestPostedAt)
        return;
    setLoadingMore(true);
    tk::detach(loadOlderPage(this, *m_oldestPostedAt));
}

QCoro::Task<> HelpChatMessages::loadOlderPage(QPointer<HelpChatMessages> self, qint64 before)
{
    std::optional<QString> failure;
    firebase::DataSnapshot page;
    try {
        const firebase::Query older = self->m_firebase->chatQuery(self->m_userId, before);
        page = co_await older.get();
    } catch (...) {
        failure = helpChatFailureText();
    }
    if (!self)
        co_return;
    if (failure) {
        Q_EMIT self->olderPageFailed(*failure);
    } else {
        const QList<ChatData> messages = FirebaseHelper::chatMessages(page);
        if (messages.isEmpty()) {
            self->m_hasReachedEnd = true;
        } else {
            self->m_oldestPostedAt = messages.constFirst().postedAt;
            self->m_messages.prepend(messages);
            Q_EMIT self->olderMessagesLoaded(messages.size());
        }
    }
    self->setLoadingMore(false);
}

void HelpChatMessages::setLoadingMore(bool loading)
{
    if (m_isLoadingMore == loading)
        return;
    m_isLoadingMore = loading;
    Q_EMIT loadingMoreChanged(loading);
}
