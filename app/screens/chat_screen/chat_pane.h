#pragma once

class ChatHistory;
class ChatMessageView;
class QWidget;

// Wires `messages` to `view`: the first page or its failure, live messages,
// older pages, and an older page that cannot be read, told in a message.
// Answers the small progress indicator that shows while an older page
// loads, a new parentless widget.
[[nodiscard]] QWidget* followChatMessages(ChatHistory* messages, ChatMessageView* view);
