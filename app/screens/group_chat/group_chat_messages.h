#pragma once

#include "app/firebase/chat_message_list.h"
#include "app/firebase/firebase_helper.h"
#include "app/models/live/pinned_comment.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class ChatSubscription;

// A course room's messages, without its widgets: the newest page of 20,
// then the live query of everything after it (its start fixed for the
// life of this object), older pages of 20 on request, and the newest pinned
// message. A failed live query is tried again every
// ChatSubscription::kRetryDelay while this lives.
class GroupChatMessages final : public QObject {
    Q_OBJECT

public:
    GroupChatMessages(bool isFolderCourse, QString roomId, QObject* parent = nullptr);
    ~GroupChatMessages() override;
    Q_DISABLE_COPY_MOVE(GroupChatMessages)

    // Follows the pinned message and loads the newest page, then follows
    // the room live.
    void start();
    // The newest page again, after it failed.
    void retry();
    // The page before the oldest message loaded, unless one is loading or
    // nothing is loaded yet; an empty page changes nothing.
    void loadMoreMessages();

    [[nodiscard]] const QList<ChatData>& messages() const { return m_messages.messages(); }
    [[nodiscard]] std::optional<qint64> oldestPostedAt() const { return m_oldestPostedAt; }
    [[nodiscard]] std::optional<qint64> newestPostedAt() const { return m_newestPostedAt; }
    [[nodiscard]] bool initialLoadDone() const { return m_initialLoadDone; }
    [[nodiscard]] bool isLoadingMore() const { return m_isLoadingMore; }
    [[nodiscard]] const std::optional<QString>& loadError() const { return m_loadError; }
    [[nodiscard]] const std::optional<PinnedComment>& pinned() const { return m_pinned; }
    [[nodiscard]] bool isListening() const;

Q_SIGNALS:
    void messagesReset();
    void messagesAdded(qsizetype count);
    void olderMessagesLoaded(qsizetype count);
    void loadingMoreChanged(bool loading);
    void loadFailed(const QString& text);
    void olderPageFailed(const QString& text);
    void pinnedChanged();

private:
    [[nodiscard]] static QCoro::Task<> loadInitialMessages(QPointer<GroupChatMessages> self);
    [[nodiscard]] static QCoro::Task<> loadOlderPage(QPointer<GroupChatMessages> self, qint64 before);
    void onLiveValue(const firebase::DataSnapshot& snapshot);
    void onPinnedValue(const firebase::DataSnapshot& snapshot);
    void setLoadingMore(bool loading);

    std::optional<FirebaseHelper> m_firebase;
    bool m_isFolderCourse;
    QString m_roomId;
    ChatMessageList m_messages;
    std::optional<qint64> m_oldestPostedAt;
    std::optional<qint64> m_newestPostedAt;
    // Where the live query starts: after the newest message of the first
    // page, or the whole room.
    std::optional<qint64> m_liveAfter;
    std::optional<QString> m_loadError;
    std::optional<PinnedComment> m_pinned;
    bool m_initialLoadDone = false;
    bool m_loadingFirstPage = false;
    bool m_isLoadingMore = false;
    ChatSubscription* m_liveSubscription = nullptr;
    ChatSubscription* m_pinnedSubscription = nullptr;
};
