#pragma once

#include "app/models/live/chat_data.h"

#include <QString>
#include <QWidget>

#include <optional>

// One message of the help chat or a group chat, on its side of the row: the
// institute's and (in a group chat) other students' messages on the left
// (AdminChatBubbleSelector), the student's own on the right
// (UserChatBubbleSelector). In review mode the help chat hides the
// institute's messages but its welcome, leaving an empty row.
class ChatBubbleSelector final : public QWidget {
    Q_OBJECT

public:
    struct Properties {
        ChatData chat;
        // Off in the help chat.
        bool isGroupChat = false;
        // Given by group chats only.
        std::optional<QString> currentUserId;
    };

    enum class Side { admin, user, hidden };

    explicit ChatBubbleSelector(Properties properties, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ChatBubbleSelector)

    // Help chat (or no current user): "-1" on the admin side, hidden there in
    // review mode unless it is the flavor's welcome text; every other message
    // on the user side. Group chat: only the current user's own messages on
    // the user side.
    [[nodiscard]] static Side sideOf(const Properties& properties);

    [[nodiscard]] Side side() const { return m_side; }
    [[nodiscard]] const ChatData& chat() const { return m_properties.chat; }

private:
    Properties m_properties;
    Side m_side;
};
