#pragma once

#include "app/firebase/chat_message_list.h"
#include "app/firebase/firebase_helper.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class ChatSubscription;

// What the help chat and a course room share of their messages, without
// widgets: the first page, which the live query follows; older pages, one at
// a time; live values, of which only the messages not shown yet are added.
// A first page that cannot be read is reported and read again on retry().
class ChatHistory : public QObject {
    Q_OBJECT

public:
    ~ChatHistory() override;
    Q_DISABLE_COPY_MOVE(ChatHistory)

    // The first page again, after it failed.
    void retry();

    [[nodiscard]] const QList<ChatData>& messages() const { return m_messages.messages(); }
    [[nodiscard]] bool initialLoadDone() const { return m_initialLoadDone; }
    [[nodiscard]] bool isLoadingMore() const { return m_isLoadingMore; }
    // Why the first page could not be read; none once it is in.
    [[nodiscard]] const std::optional<QString>& loadError() const { return m_loadError; }
    [[nodiscard]] bool isListening() const;

Q_SIGNALS:
    // The list was replaced: the first page is in.
    void messagesReset();
    // `count` new messages came live; the list is in order again.
    void messagesAdded(qsizetype count);
    // An older page of `count` messages went in front.
    void olderMessagesLoaded(qsizetype count);
    void loadingMoreChanged(bool loading);
    // The first page could not be read (loadError()).
    void loadFailed(const QString& text);
    // An older page could not be read; a later request tries again.
    void olderPageFailed(const QString& text);

protected:
    // `chat` names the chat in logs. The live query is `openLive`'s.
    ChatHistory(const char* chat, QObject* parent);

    // The first page, oldest first; none when the chat's node does not
    // exist. Touches nothing of this object once it has awaited.
    [[nodiscard]] virtual QCoro::Task<std::optional<QList<ChatData>>> readFirstPage() = 0;
    // Makes the list of the page read (see readFirstPage).
    [[nodiscard]] virtual QList<ChatData> firstPageShown(std::optional<QList<ChatData>> page) = 0;
    // The page before `before`, oldest first; as readFirstPage.
    [[nodiscard]] virtual QCoro::Task<QList<ChatData>> readOlderPage(qint64 before) = 0;
    // After an older page came back, before it is shown; `page` is empty when
    // there was none.
    virtual void olderPageRead(const QList<ChatData>& page) = 0;
    [[nodiscard]] virtual std::unique_ptr<firebase::ValueListener> openLive() = 0;
    // After live messages were added.
    virtual void liveMessagesAdded() {}

    // Reads the page before `before` unless one is being read.
    void loadOlderPage(qint64 before);
    void startLive();
    void stopLive();

    [[nodiscard]] const std::optional<FirebaseHelper>& firebase() const { return m_firebase; }

private:
    [[nodiscard]] static QCoro::Task<> loadFirstPage(QPointer<ChatHistory> self);
    [[nodiscard]] static QCoro::Task<> loadOlder(QPointer<ChatHistory> self, qint64 before);
    void onLiveValue(const firebase::DataSnapshot& snapshot);
    void setLoadingMore(bool loading);

    std::optional<FirebaseHelper> m_firebase;
    ChatMessageList m_messages;
    std::optional<QString> m_loadError;
    bool m_initialLoadDone = false;
    bool m_loadingFirstPage = false;
    bool m_isLoadingMore = false;
    ChatSubscription* m_live = nullptr;
};
