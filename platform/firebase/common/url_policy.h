#pragma once

#include <QUrl>

namespace firebase {

// Plain http is allowed only to a loopback address given as an IP literal (a
// name such as "localhost" could resolve elsewhere), so that tests can run a
// local server; every other host must be reached over https.
[[nodiscard]] bool isAllowedUrl(const QUrl& url);

// Throws FirebaseException "insecure-url" unless isAllowedUrl(url). `what`
// names the setting in the message ("database URL").
void requireAllowedUrl(const QUrl& url, const QString& what);

} // namespace firebase
