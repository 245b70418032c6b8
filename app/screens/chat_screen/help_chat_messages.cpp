/*
 * Supplies the help chat's side of the shared history: which queries run, what an empty
 * conversation shows and where the next older page begins. start() sets the user id that the
 * queries use, so it has to come before any load. The paging time is taken from the first page and
 * moves back with each older page that has messages; an empty one ends the paging. Changes in the
 * app's lifecycle close and reopen the live query.
 */
#include "app/screens/chat_screen/help_chat_messages.h"

#include "app/storage/local_repo.h"
#include "platform/firebase/database/value_listener.h"
#include "toolkit/widgets/app_lifecycle.h"

#include <QDebug>

#include <exception>

HelpChatMessages::HelpChatMessages(QObject* parent) : ChatHistory("help chat", parent)
{
    connect(&tk::AppLifecycle::instance(), &tk::AppLifecycle::stateChanged, this, &HelpChatMessages::handleLifecycle);
}

void HelpChatMessages::start()
{
    m_userId = LocalRepo().getUserId();
    if (firebase()) {
        // A failed write is only logged, so the messages are loaded all the same.
        try {
            firebase()->setUserDetails();
        } catch (const std::exception& error) {
            qWarning().noquote() << QStringLiteral("The help chat's user details were not written: ") +
                                        QString::fromUtf8(error.what());
        }
    }
    retry();
}

QCoro::Task<std::optional<QList<ChatData>>> HelpChatMessages::readFirstPage()
{
    // The user id and the helper are read before the await; after it only locals and a static
    // function are used.
    const firebase::Query newest = firebase()->chatQuery(m_userId);
    const firebase::DataSnapshot page = co_await newest.get();
    if (!page.exists())
        co_return std::nullopt;
    co_return FirebaseHelper::chatMessages(page);
}

QList<ChatData> HelpChatMessages::firstPageShown(std::optional<QList<ChatData>> page)
{
    QList<ChatData> messages = page.value_or(QList<ChatData>());
    if (messages.isEmpty()) {
        // Kept as a member so that oldestDatabaseTime() can tell this made-up message from those
        // read.
        m_welcome = ChatData::adminMessage();
        messages.append(*m_welcome);
    }
    // A page without a single message still has an oldest time, the welcome
    // message's; only no conversation at all leaves it unknown.
    if (page)
        m_oldestPostedAt = messages.constFirst().postedAt;
    return messages;
}

std::unique_ptr<firebase::ValueListener> HelpChatMessages::openLive()
{
    return firebase()->chatStream(m_userId);
}

void HelpChatMessages::handleLifecycle(tk::AppLifecycleState state)
{
    if (state == tk::AppLifecycleState::resumed) {
        // A resume can come without a pause before it, so a query still running is closed before a
        // new one opens.
        stopLive();
        startLive();
    } else if (state == tk::AppLifecycleState::paused) {
        stopLive();
    }
}

std::optional<qint64> HelpChatMessages::oldestDatabaseTime() const
{
    for (const ChatData& message : messages())
        if (!m_welcome || !(message == *m_welcome))
            return message.postedAt;
    return std::nullopt;
}

void HelpChatMessages::loadMoreMessages()
{
    if (m_hasReachedEnd || !initialLoadDone())
        return;
    // Still unset when the first page found no conversation; the oldest live message then serves.
    if (!m_oldestPostedAt)
        m_oldestPostedAt = oldestDatabaseTime();
    if (m_oldestPostedAt)
        loadOlderPage(*m_oldestPostedAt);
}

QCoro::Task<QList<ChatData>> HelpChatMessages::readOlderPage(qint64 before)
{
    const firebase::Query older = firebase()->chatQuery(m_userId, before);
    const firebase::DataSnapshot page = co_await older.get();
    co_return FirebaseHelper::chatMessages(page);
}

void HelpChatMessages::olderPageRead(const QList<ChatData>& page)
{
    // Pages are oldest first: after one with times 400 and 450, the next request asks for messages
    // before 400.
    if (page.isEmpty())
        m_hasReachedEnd = true;
    else
        m_oldestPostedAt = page.constFirst().postedAt;
}
