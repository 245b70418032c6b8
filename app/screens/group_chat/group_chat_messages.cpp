#include "app/screens/group_chat/group_chat_messages.h"

#include "app/firebase/chat_subscription.h"
#include "platform/firebase/database/value_listener.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"

#include <QDebug>

#include <exception>

namespace {

QString groupChatFailureText()
{
    return QString::fromStdString(tk::describeError(std::current_exception()));
}

} // namespace

GroupChatMessages::GroupChatMessages(bool isFolderCourse, QString roomId, QObject* parent)
    : QObject(parent), m_isFolderCourse(isFolderCourse), m_roomId(std::move(roomId))
{
    try {
        m_firebase.emplace();
    } catch (const std::exception& error) {
        qWarning().noquote() << QStringLiteral("The group chat has no database: ") + QString::fromUtf8(error.what());
    }
    m_liveSubscription = new ChatSubscription(
        [this] { return m_firebase->groupChatRealTimeMessagesStream(m_isFolderCourse, m_roomId, m_liveAfter); },
        [this](const firebase::DataSnapshot& snapshot) { onLiveValue(snapshot); }, this);
    m_pinnedSubscription =
        new ChatSubscription([this] { return m_firebase->groupChatPinnedMessageStream(m_isFolderCourse, m_roomId); },
                             [this](const firebase::DataSnapshot& snapshot) { onPinnedValue(snapshot); }, this);
}

GroupChatMessages::~GroupChatMessages() = default;

bool GroupChatMessages::isListening() const
{
    return m_liveSubscription->isStarted();
}

void GroupChatMessages::start()
{
    if (m_firebase)
        m_pinnedSubscription->start();
    retry();
}

void GroupChatMessages::retry()
{
    if (m_initialLoadDone || m_loadingFirstPage)
        return;
    tk::detach(loadInitialMessages(this));
}

QCoro::Task<> GroupChatMessages::loadInitialMessages(QPointer<GroupChatMessages> self)
{
    self->m_loadingFirstPage = true;
    self->m_loadError.reset();
    std::optional<QString> failure;
    QList<ChatData> page;
    try {
        if (!self->m_firebase)
            throw std::runtime_error("The chat's database is not available.");
        const FirebaseHelper firebase = *self->m_firebase;
        const bool isFolderCourse = self->m_isFolderCourse;
        const QString roomId = self->m_roomId;
        page = co_await firebase.fetchGroupChatMessages(isFolderCourse, roomId);
    } catch (...) {
        failure = groupChatFailureText();
    }
    if (!self)
        co_return;
    self->m_loadingFirstPage = false;
    if (failure) {
        self->m_loadError = failure;
        Q_EMIT self->loadFailed(*failure);
        co_return;
    }
    if (!page.isEmpty()) {
        self->m_oldestPostedAt = page.constFirst().postedAt;
        self->m_newestPostedAt = page.constLast().postedAt;
    }
    self->m_liveAfter = self->m_newestPostedAt;
    self->m_messages.reset(std::move(page));
    self->m_initialLoadDone = true;
    Q_EMIT self->messagesReset();
    self->m_liveSubscription->start();
}

void GroupChatMessages::onLiveValue(const firebase::DataSnapshot& snapshot)
{
    if (!snapshot.exists())
        return;
    const qsizetype added = m_messages.merge(snapshot);
    if (added == 0)
        return;
    m_newestPostedAt = m_messages.messages().constLast().postedAt;
    Q_EMIT messagesAdded(added);
}

void GroupChatMessages::onPinnedValue(const firebase::DataSnapshot& snapshot)
{
    std::optional<PinnedComment> pinned;
    if (snapshot.exists()) {
        const std::vector<firebase::DataSnapshot> children = snapshot.children();
        if (!children.empty())
            pinned = PinnedComment::fromJson(children.front().value());
    }
    if (pinned == m_pinned)
        return;
    m_pinned = std::move(pinned);
    Q_EMIT pinnedChanged();
}

void GroupChatMessages::loadMoreMessages()
{
    if (m_isLoadingMore || !m_oldestPostedAt || !m_firebase)
        return;
    setLoadingMore(true);
    tk::detach(loadOlderPage(this, *m_oldestPostedAt));
}

QCoro::Task<> GroupChatMessages::loadOlderPage(QPointer<GroupChatMessages> self, qint64 before)
{
    std::optional<QString> failure;
    QList<ChatData> page;
    try {
        const FirebaseHelper firebase = *self->m_firebase;
        const bool isFolderCourse = self->m_isFolderCourse;
        const QString roomId = self->m_roomId;
        const std::optional<qint64> endAt = before;
        page = co_await firebase.fetchGroupChatMessages(isFolderCourse, roomId, endAt);
    } catch (...) {
        failure = groupChatFailureText();
    }
    if (!self)
        co_return;
    if (failure) {
        Q_EMIT self->olderPageFailed(*failure);
    } else if (!page.isEmpty()) {
        self->m_oldestPostedAt = page.constFirst().postedAt;
        self->m_messages.prepend(page);
        Q_EMIT self->olderMessagesLoaded(page.size());
    }
    self->setLoadingMore(false);
}

void GroupChatMessages::setLoadingMore(bool loading)
{
    if (m_isLoadingMore == loading)
        return;
    m_isLoadingMore = loading;
    Q_EMIT loadingMoreChanged(loading);
}
