#pragma once

#include "app/models/live/chat_data.h"

#include <QString>

// What the bubble selectors read of a message.
namespace ChatMessageKind {

// The message's type lower-cased; empty when absent.
[[nodiscard]] QString typeOf(const ChatData& chat);

// Whether the message is of kind `type` ("video", "audio", "pdf") with an
// address that is not blank.
[[nodiscard]] bool isAttachment(const ChatData& chat, QStringView type);

// Whether its image address is blank.
[[nodiscard]] bool hasNoImage(const ChatData& chat);

} // namespace ChatMessageKind
