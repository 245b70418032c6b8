#pragma once

#include "app/models/live/chat_data.h"

#include <QString>
#include <QWidget>

// A message on the admin side of a chat: a white card at the left of its
// row, corners rounded but the bottom-left one, with a light shadow,
// holding the sender (AdminChatHeader), the bubble of the message's kind and
// the time label at its bottom right.
class AdminChatBubbleSelector final : public QWidget {
    Q_OBJECT

public:
    // The bubble a message gets, by the first rule that holds: a poll; a
    // live class; a video, voice note or PDF with an address that is not
    // blank; a text when the image is blank; else an image. The kind is the
    // message's type in any letter case.
    enum class Kind { poll, liveClass, video, voice, pdf, text, image };

    AdminChatBubbleSelector(const ChatData& chat, const QString& timeLabel, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(AdminChatBubbleSelector)

    [[nodiscard]] static Kind kindOf(const ChatData& chat);

    [[nodiscard]] Kind kind() const { return m_kind; }

private:
    // The bubble of the message's kind.
    [[nodiscard]] QWidget* buildUI(const ChatData& chat) const;

    Kind m_kind;
};
