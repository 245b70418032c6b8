#pragma once

#include "app/models/live/chat_data.h"

#include <QString>

// What the bubble selectors read of a message.
namespace ChatMessageKind {

// The message's type lower-cased; empty when absent.
[[nodiscard]] QString typeOf(const ChatData& chat);

// The bubble both sides give a message that is not a poll or a live class,
// by the first rule that holds: a video, voice note or PDF with an address
// that is not blank; a text when the image is blank; else an image.
enum class Kind { video, voice, pdf, text, image };
[[nodiscard]] Kind of(const ChatData& chat);

} // namespace ChatMessageKind
