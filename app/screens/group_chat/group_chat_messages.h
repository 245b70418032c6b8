#pragma once

#include "app/models/live/pinned_comment.h"
#include "app/screens/chat_screen/chat_history.h"

#include <QString>

#include <optional>

// A course room's messages, without its widgets: the newest page of 20,
// then the live query of everything after it (its start fixed for the
// life of this object), older pages of 20 on request, and the newest pinned
// message. A failed live query is tried again every
// ChatSubscription::kRetryDelay while this lives.
class GroupChatMessages final : public ChatHistory {
    Q_OBJECT

public:
    GroupChatMessages(bool isFolderCourse, QString roomId, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(GroupChatMessages)

    // Follows the pinned message and loads the newest page, then follows
    // the room live.
    void start();
    // The page before the oldest message loaded, unless one is loading or
    // nothing is loaded yet; an empty page changes nothing.
    void loadMoreMessages();

    [[nodiscard]] std::optional<qint64> oldestPostedAt() const { return m_oldestPostedAt; }
    [[nodiscard]] std::optional<qint64> newestPostedAt() const { return m_newestPostedAt; }
    [[nodiscard]] const std::optional<PinnedComment>& pinned() const { return m_pinned; }

Q_SIGNALS:
    void pinnedChanged();

protected:
    [[nodiscard]] QCoro::Task<std::optional<QList<ChatData>>> readFirstPage() override;
    [[nodiscard]] QList<ChatData> firstPageShown(std::optional<QList<ChatData>> page) override;
    [[nodiscard]] QCoro::Task<QList<ChatData>> readOlderPage(qint64 before) override;
    void olderPageRead(const QList<ChatData>& page) override;
    [[nodiscard]] std::unique_ptr<firebase::ValueListener> openLive() override;
    void liveMessagesAdded() override;

private:
    void onPinnedValue(const firebase::DataSnapshot& snapshot);

    bool m_isFolderCourse;
    QString m_roomId;
    std::optional<qint64> m_oldestPostedAt;
    std::optional<qint64> m_newestPostedAt;
    // Where the live query starts: after the newest message of the first
    // page, or the whole room.
    std::optional<qint64> m_liveAfter;
    std::optional<PinnedComment> m_pinned;
    ChatSubscription* m_pinnedSubscription = nullptr;
};
