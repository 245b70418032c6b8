#pragma once

#include <QString>

class QLabel;
class QWidget;

// What the post-payment dialog and the course page's banner share.
namespace telegram_link {

// The Telegram logo, `side` logical pixels square.
[[nodiscard]] QLabel* logo(int side);

// Opens `link` outside the app; a link that cannot be opened, a text that is
// no address included, shows UIHelper::couldNotOpen(link) near `context`.
void openOutside(const QWidget* context, const QString& link);

} // namespace telegram_link
