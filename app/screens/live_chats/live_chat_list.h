#pragma once

#include "app/models/live/live_comment_model.h"
#include "app/ui/lazy_list.h"

#include <QList>

// The live chat's messages, oldest at the top, as CommentCards made as they
// come into view; it springs back when pulled past its ends, and a round
// button with a down arrow at its lower right scrolls it to the end.
class LiveChatList final : public LazyList {
    Q_OBJECT

public:
    explicit LiveChatList(bool onPlayer, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(LiveChatList)

    [[nodiscard]] const QList<LiveCommentModel>& messages() const { return m_messages; }
    // Lists `messages` instead, keeping the scroll position and the cards of
    // the messages before the first that changed.
    void setMessages(QList<LiveCommentModel> messages);
    // Scrolls to the end, and `extra` pixels past it as far as the list
    // goes, over 500 ms.
    void scrollToEnd(double extra = 0);
    [[nodiscard]] QWidget* scrollButton() const { return m_scrollButton; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<LiveCommentModel> m_messages;
    bool m_onPlayer;
    QWidget* m_scrollButton;
};
