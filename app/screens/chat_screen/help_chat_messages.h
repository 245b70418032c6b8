#pragma once

#include "app/firebase/chat_message_list.h"
#include "app/firebase/firebase_helper.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class ChatSubscription;

namespace tk {
enum class AppLifecycleState;
} // namespace tk

// The help chat's messages, without its widgets: the newest page first
// (or the welcome message when there is no conversation), then the live
// query of the newest page, older pages on request. The live query stops
// while the app is paused and starts again when it is resumed; a failed one
// is tried again every ChatSubscription::kRetryDelay while this lives.
class HelpChatMessages final : public QObject {
    Q_OBJECT

public:
    explicit HelpChatMessages(QObject* parent = nullptr);
    ~HelpChatMessages() override;
    Q_DISABLE_COPY_MOVE(HelpChatMessages)

    // Writes the student's name for the institute when it is not there
    // yet, loads the newest page and then follows it live.
    void start();
    // The newest page again, after it failed.
    void retry();
    // The 50 messages before the oldest one loaded, unless a page is loading
    // or an older page came back empty before. With no oldest time (the
    // conversation began live) the oldest database message shown gives it;
    // with none of those it waits.
    void loadMoreMessages();

    [[nodiscard]] const QList<ChatData>& messages() const { return m_messages.messages(); }
    [[nodiscard]] bool initialLoadDone() const { return m_initialLoadDone; }
    [[nodiscard]] bool isLoadingMore() const { return m_isLoadingMore; }
    [[nodiscard]] bool hasReachedEnd() const { return m_hasReachedEnd; }
    [[nodiscard]] std::optional<qint64> oldestPostedAt() const { return m_oldestPostedAt; }
    // Why the newest page could not be read; none once it is in.
    [[nodiscard]] const std::optional<QString>& loadError() const { return m_loadError; }
    [[nodiscard]] bool isListening() const;

Q_SIGNALS:
    // The list was replaced: the first page (or the welcome message) is in.
    void messagesReset();
    // `count` new messages came live; the list is in order again.
    void messagesAdded(qsizetype count);
    // An older page of `count` messages went in front.
    void olderMessagesLoaded(qsizetype count);
    void loadingMoreChanged(bool loading);
    // The newest page could not be read (loadError()).
    void loadFailed(const QString& text);
    // An older page could not be read; a later request tries again.
    void olderPageFailed(const QString& text);

private:
    [[nodiscard]] static QCoro::Task<> loadInitialMessages(QPointer<HelpChatMessages> self);
    [[nodiscard]] static QCoro::Task<> loadOlderPage(QPointer<HelpChatMessages> self, qint64 before);
    void startRealTimeListener();
    void restartRealTimeListener();
    void onLiveValue(const firebase::DataSnapshot& snapshot);
    void handleLifecycle(tk::AppLifecycleState state);
    void setLoadingMore(bool loading);
    // The oldest time of a message read from the database, the welcome
    // message left out.
    [[nodiscard]] std::optional<qint64> oldestDatabaseTime() const;

    std::optional<FirebaseHelper> m_firebase;
    QString m_userId;
    ChatMessageList m_messages;
    std::optional<ChatData> m_welcome;
    std::optional<qint64> m_oldestPostedAt;
    std::optional<QString> m_loadError;
    bool m_initialLoadDone = false;
    bool m_isLoadingMore = false;
    bool m_hasReachedEnd = false;
    bool m_loadingFirstPage = false;
    ChatSubscription* m_realtimeSubscription = nullptr;
};
