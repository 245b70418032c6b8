#pragma once

#include "app/helpers/scroll_animation.h"
#include "app/models/live/chat_data.h"
#include "app/ui/grouped_list.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QScrollBar;

namespace tk {
class ChildSlot;
class Timer;
} // namespace tk

// The message list of the help chat and of a room's chat: the screen's
// messages grouped by day under date separators, oldest at the top and
// newest at the bottom, each drawn by the chat bubbles. Older pages go in
// at the top without moving what is on screen; live messages follow the
// newest end only while the student is near it.
class ChatMessageView final : public QWidget {
    Q_OBJECT

public:
    // How near the newest end the list follows new messages.
    static constexpr int kFollowDistance = 200;

    struct Properties {
        // The screen's messages, oldest first, read whenever a row is made.
        std::function<const QList<ChatData>&()> messages;
        bool isGroupChat = false;
        // The signed-in student, in a room.
        std::optional<QString> currentUserId;
        // How near the oldest end a scroll asks for an older page: 0 asks
        // only at the very end.
        int loadMoreDistance = 0;
        std::function<void()> loadMore;
    };

    // Shows the loading view until the first showMessages().
    explicit ChatMessageView(Properties properties, QWidget* parent = nullptr);
    ~ChatMessageView() override;
    Q_DISABLE_COPY_MOVE(ChatMessageView)

    void showLoading();
    // In place of the list: why it could not be read, and a retry.
    void showLoadFailed(const QString& reason, std::function<void()> retry);

    // The list of every message anew, scrolled to the newest.
    void showMessages();
    // `count` older messages went in front of those shown.
    void showOlderMessages(qsizetype count);
    // `count` live messages went in; the list follows them to the newest
    // end when the student is within kFollowDistance of it.
    void showNewMessages(qsizetype count);

    // Glides to the newest message in 500 ms.
    void scrollToNewest();

    // The list's scroll bar; the newest end is its maximum.
    [[nodiscard]] QScrollBar* scrollBar() const;
    [[nodiscard]] int distanceFromNewest() const;
    [[nodiscard]] GroupedList* list() const { return m_list; }

private:
    [[nodiscard]] QStringList dayKeys(qsizetype from, qsizetype to) const;
    // Glides to the newest end unless the student was `fromNewest` pixels
    // away, more than kFollowDistance.
    void followNewest(int fromNewest);
    void glideToNewest(std::chrono::milliseconds duration, UIHelper::ScrollCurve curve);
    void onScrolled(int value);

    Properties m_properties;
    tk::ChildSlot* m_slot = nullptr;
    QPointer<GroupedList> m_list;
    // The messages the list rows stand for.
    qsizetype m_shown = 0;
    std::optional<ChatData> m_newestShown;
    std::unique_ptr<tk::Timer> m_settle;
    // The scroll position last seen, to tell which way the list moves.
    int m_lastScrollValue = 0;
};
