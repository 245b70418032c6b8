#pragma once

#include <QString>

// Plain text as Qt rich text with its addresses made into links, for the
// notification cards and the chats. Needs no widgets: the views that show
// the result open a tapped link through UIHelper::openLinks, whose
// allow-list decides what may leave the app.
namespace TextLinkifier {

// `text` escaped for rich text with its links made: web addresses shown
// without their scheme (a sentence's closing period stays outside), a
// WhatsApp chat link as its number, e-mail addresses and phone numbers; line
// breaks become <br>. Links are blue and not underlined.
[[nodiscard]] QString linkified(const QString& text);

} // namespace TextLinkifier
