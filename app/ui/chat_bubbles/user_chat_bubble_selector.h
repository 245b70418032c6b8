#pragma once

#include "app/models/live/chat_data.h"

#include <QString>
#include <QWidget>

// A message on the user side of a chat: a box in the app's primary colour
// at the right of its row, corners rounded but the bottom-right one, white
// text, holding the bubble of the message's kind with its time label.
class UserChatBubbleSelector final : public QWidget {
    Q_OBJECT

public:
    // By the first rule that holds: a video, voice note or PDF with an
    // address that is not blank; a text when the image is blank; else an
    // image. A poll or a live class is therefore a text or an image here.
    enum class Kind { video, voice, pdf, text, image };

    UserChatBubbleSelector(const ChatData& chat, const QString& timeLabel, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(UserChatBubbleSelector)

    [[nodiscard]] static Kind kindOf(const ChatData& chat);

    [[nodiscard]] Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};
