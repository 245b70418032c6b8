#pragma once

#include "app/helpers/linkified_element.h"

// The linkifier's step for WhatsApp chat links, run after web addresses are
// found: a web link that starts with the build's WhatsApp chat-link prefix
// shows the phone number after the prefix, and still goes to the whole link.
namespace WhatsAppDisplayLinkifier {

// A new list in the same order, each WhatsApp link showing its number and
// every other element as it was.
[[nodiscard]] LinkifiedElements parse(const LinkifiedElements& elements);

} // namespace WhatsAppDisplayLinkifier
