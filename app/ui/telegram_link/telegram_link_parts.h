#pragma once

#include <QString>

class QLabel;
class QWidget;

// What the post-payment dialog and the course page's banner share.
namespace telegram_link {

// The Telegram logo, `side` logical pixels square.
[[nodiscard]] QLabel* logo(int side);

// Opens `link` outside the app when it is an https address (plain http
// only to a loopback address, tk::isAllowedUrl); any other link, one that
// cannot be opened and a text that is no address show
// UIHelper::couldNotOpen(link) near `context`.
void openOutside(const QWidget* context, const QString& link);

} // namespace telegram_link
