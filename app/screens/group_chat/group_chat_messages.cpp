/*
 * Supplies the group-room queries that ChatHistory runs, and keeps the times that bound them. The
 * ends of the first page set the oldest and newest marks; older pages move the first back, live
 * messages move the second on. The pinned message comes through a subscription of its own.
 */
#include "app/screens/group_chat/group_chat_messages.h"

#include "app/firebase/chat_subscription.h"
#include "platform/firebase/database/value_listener.h"

GroupChatMessages::GroupChatMessages(bool isFolderCourse, QString roomId, QObject* parent)
    : ChatHistory("group chat", parent), m_isFolderCourse(isFolderCourse), m_roomId(std::move(roomId))
{
    m_pinnedSubscription =
        new ChatSubscription([this] { return firebase()->groupChatPinnedMessageStream(m_isFolderCourse, m_roomId); },
                             [this](const firebase::DataSnapshot& snapshot) { onPinnedValue(snapshot); }, this);
}

void GroupChatMessages::start()
{
    // Without a Firebase helper the pinned message is not followed, but the history is still asked
    // for.
    if (firebase())
        m_pinnedSubscription->start();
    retry();
}

QCoro::Task<std::optional<QList<ChatData>>> GroupChatMessages::readFirstPage()
{
    // Local copies, so that the suspended read uses no member of this object.
    const FirebaseHelper helper = *firebase();
    const bool isFolderCourse = m_isFolderCourse;
    const QString roomId = m_roomId;
    co_return co_await helper.fetchGroupChatMessages(isFolderCourse, roomId);
}

QList<ChatData> GroupChatMessages::firstPageShown(std::optional<QList<ChatData>> page)
{
    QList<ChatData> messages = page.value_or(QList<ChatData>());
    if (!messages.isEmpty()) {
        m_oldestPostedAt = messages.constFirst().postedAt;
        m_newestPostedAt = messages.constLast().postedAt;
    }
    // Fixed here and not moved by later messages. With a first page posted from 100 to 300, the
    // live query starts after 300; a message at 350 makes the newest mark 350 but leaves this at
    // 300. With no messages it stays empty.
    m_liveAfter = m_newestPostedAt;
    return messages;
}

std::unique_ptr<firebase::ValueListener> GroupChatMessages::openLive()
{
    return firebase()->groupChatRealTimeMessagesStream(m_isFolderCourse, m_roomId, m_liveAfter);
}

void GroupChatMessages::liveMessagesAdded()
{
    m_newestPostedAt = messages().constLast().postedAt;
}

void GroupChatMessages::onPinnedValue(const firebase::DataSnapshot& snapshot)
{
    std::optional<PinnedComment> pinned;
    // Only the first child is read. No value or no children leaves `pinned` empty, which clears an
    // earlier pin.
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
    if (m_oldestPostedAt)
        loadOlderPage(*m_oldestPostedAt);
}

QCoro::Task<QList<ChatData>> GroupChatMessages::readOlderPage(qint64 before)
{
    const FirebaseHelper helper = *firebase();
    const bool isFolderCourse = m_isFolderCourse;
    const QString roomId = m_roomId;
    const std::optional<qint64> endAt = before;
    co_return co_await helper.fetchGroupChatMessages(isFolderCourse, roomId, endAt);
}

void GroupChatMessages::olderPageRead(const QList<ChatData>& page)
{
    // An empty page keeps the mark, so the next request asks from the same point.
    if (!page.isEmpty())
        m_oldestPostedAt = page.constFirst().postedAt;
}
