#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace os {

// The longest link the app takes, in bytes of its encoded form. A link names
// a kind, an id and a query field; anything longer is refused unread.
inline constexpr qsizetype kMaxAppLinkBytes = 4096;

// The custom URL scheme the desktop hands the app its links with: the app's
// package id in lower case, the scheme its URL-handler registration names.
[[nodiscard]] QString appLinkScheme();

// `encoded` as a link of this app: at most kMaxAppLinkBytes of printable
// ASCII forming a well-formed absolute URL in the app's scheme. Anything else
// is none. A link is only ever read, never opened or run.
[[nodiscard]] std::optional<QUrl> parseAppLink(QByteArrayView encoded);

// The link a start of the app was given: the first of `arguments` after the
// program itself that is a link of this app, else none.
[[nodiscard]] std::optional<QUrl> appLinkFromArguments(const QStringList& arguments);

} // namespace os
