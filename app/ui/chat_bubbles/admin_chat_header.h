#pragma once

#include "app/models/live/chat_data.h"

#include <QWidget>

// Whose message an admin-side bubble holds: another student's name in red
// and a small dot (a group chat), or "Admin " and a blue check mark for the
// institute's.
class AdminChatHeader final : public QWidget {
    Q_OBJECT

public:
    explicit AdminChatHeader(const ChatData& chat, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(AdminChatHeader)
};
