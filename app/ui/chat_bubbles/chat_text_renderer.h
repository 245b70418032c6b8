#pragma once

#include <QString>

class QWidget;

// A chat message's text, with every "<br>" as a line break and its e-mail
// addresses, web addresses, WhatsApp chat links and phone numbers as blue
// links (TextLinkifier) that open through UIHelper::openLinks. Words too
// long for the bubble are broken. New parentless widgets.
namespace ChatTextRenderer {

// The rich text of an admin-side text: one line break more at its end.
[[nodiscard]] QString html(const QString& text);
// Black, size 14.
[[nodiscard]] QWidget* build(const QString& text);

} // namespace ChatTextRenderer

namespace UserChatTextRenderer {

// The rich text of a user-side text, nothing added.
[[nodiscard]] QString html(const QString& text);
// White, size 18, with `trailingHtml` (safe rich text) after it on its last
// line.
[[nodiscard]] QWidget* build(const QString& text, const QString& trailingHtml = {});

} // namespace UserChatTextRenderer
