#pragma once

#include "app/screens/chat_screen/chat_history.h"

#include <QString>

#include <optional>

namespace tk {
enum class AppLifecycleState;
} // namespace tk

// The help chat's messages, without its widgets: the newest 100 first (or
// the welcome message when there is no conversation), then the live query
// of the newest 100, older pages of 50 on request. The live query stops
// while the app is paused and starts again when it is resumed; a failed one
// is tried again every ChatSubscription::kRetryDelay while this lives.
class HelpChatMessages final : public ChatHistory {
    Q_OBJECT

public:
    explicit HelpChatMessages(QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(HelpChatMessages)

    // Writes the student's name for the institute when it is not there
    // yet, loads the newest page and then follows it live.
    void start();
    // The 50 messages before the oldest one loaded, unless a page is loading
    // or an older page came back empty before. With no oldest time (the
    // conversation began live) the oldest database message shown gives it;
    // with none of those it waits.
    void loadMoreMessages();

    [[nodiscard]] bool hasReachedEnd() const { return m_hasReachedEnd; }
    [[nodiscard]] std::optional<qint64> oldestPostedAt() const { return m_oldestPostedAt; }

protected:
    [[nodiscard]] QCoro::Task<std::optional<QList<ChatData>>> readFirstPage() override;
    [[nodiscard]] QList<ChatData> firstPageShown(std::optional<QList<ChatData>> page) override;
    [[nodiscard]] QCoro::Task<QList<ChatData>> readOlderPage(qint64 before) override;
    void olderPageRead(const QList<ChatData>& page) override;
    [[nodiscard]] std::unique_ptr<firebase::ValueListener> openLive() override;

private:
    void handleLifecycle(tk::AppLifecycleState state);
    // The oldest time of a message read from the database, the welcome
    // message left out.
    [[nodiscard]] std::optional<qint64> oldestDatabaseTime() const;

    QString m_userId;
    std::optional<ChatData> m_welcome;
    std::optional<qint64> m_oldestPostedAt;
    bool m_hasReachedEnd = false;
};
