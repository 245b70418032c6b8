#pragma once

#include "app/config/style/text_style.h"

#include <QString>
#include <QStringList>

class QWidget;

// The title and body of a notification card. "{name}" becomes the user's
// name. A text with a tag is shown as Qt rich text, which runs no script:
// its pictures are taken out and shown below it through ImageBuilder (so
// nothing in the text can make the card read a local file), and its links
// open with UIHelper::openLinks. Any other text is shown with its e-mail
// addresses, web addresses, WhatsApp chat links and phone numbers made
// into blue links (TextLinkifier). Markup that cannot be laid out is shown
// as plain text and logged as "Error parsing HTML: " and the reason.
namespace NotificationRichText {

// The markup longest laid out; a longer one is shown plain.
inline constexpr qsizetype kMaxMarkupLength = 20000;

// Markup as the card shows it, its pictures taken out.
struct SafeHtml {
    QString html;
    // The pictures' sources, in document order.
    QStringList pictures;
};

// Throws std::length_error for markup longer than kMaxMarkupLength.
[[nodiscard]] SafeHtml safeHtml(const QString& html);

// A new parentless widget showing `text` in `style`, wrapped to its width.
[[nodiscard]] QWidget* build(const QString& text, const TextStyle& style, const QString& userName);

} // namespace NotificationRichText
