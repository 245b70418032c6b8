#pragma once

#include "toolkit/widgets/screen.h"

class ChatMessageView;
class HelpChatMessages;
class ScreenFactories;

// The student's help chat with the institute: the conversation, newest at
// the bottom, older messages as the student scrolls to the top, new ones as
// they come, and the chat input. Its body copies the institute's broadcasts
// into the chat once, through a BroadcastBloc of its own. A first page that
// cannot be read shows its reason and a retry.
class ChatScreen final : public tk::Screen {
    Q_OBJECT

public:
    explicit ChatScreen(QWidget* parent = nullptr);
    ~ChatScreen() override;
    Q_DISABLE_COPY_MOVE(ChatScreen)

    [[nodiscard]] const HelpChatMessages& messages() const { return *m_messages; }
    [[nodiscard]] ChatMessageView* messageView() const { return m_view; }

protected:
    [[nodiscard]] QWidget* build() override;

private:
    HelpChatMessages* m_messages;
    ChatMessageView* m_view = nullptr;
};

// Registers the help chat.
void addChatScreen(ScreenFactories& factories);
