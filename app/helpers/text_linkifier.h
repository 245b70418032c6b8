#pragma once

#include "app/helpers/linkified_element.h"

#include <QString>

// Plain text as Qt rich text with its addresses made into links, for the
// notification cards and the chats. Needs no widgets: the views that show
// the result open a tapped link through UIHelper::openLinks, whose
// allow-list decides what may leave the app.
namespace TextLinkifier {

// `text` split into plain text and links, by these steps in turn, each over
// the plain text the ones before left: e-mail addresses ("mailto:"), web
// addresses (shown without their scheme; a sentence's closing period stays
// outside), WhatsAppDisplayLinkifier's step, phone numbers ("tel:").
[[nodiscard]] LinkifiedElements elements(const QString& text);

// The elements escaped for rich text, links blue and not underlined, line
// breaks as <br>.
[[nodiscard]] QString toHtml(const LinkifiedElements& elements);

// toHtml(elements(text)).
[[nodiscard]] QString linkified(const QString& text);

} // namespace TextLinkifier
