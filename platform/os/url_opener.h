#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace os {

// Hands addresses to the desktop's own applications: the browser, the mail
// program, the dialler, WhatsApp and the meeting app. Only the schemes of an
// allow-list leave the app, compared without case: http, https, mailto, tel
// and the build's WhatsApp and meeting schemes. Anything else (file, smb, a
// handler some other program registered) is refused, so that a link from the
// server cannot start an arbitrary program.

// Opens `url` outside the app. False when it is invalid or its scheme is not
// allowed, without asking the desktop, and when the desktop could not open
// it.
bool openUrl(const QUrl& url);

// For tests: from now on `opener` stands for the desktop and receives the
// allowed addresses only, answering whether it opened them; an empty
// function goes back to the desktop.
void setUrlOpenerForTesting(std::function<bool(const QUrl&)> opener);

// The app's page in the store: the build's store-link prefix followed by
// `appStoreId`.
[[nodiscard]] QUrl storeListingUrl(const QString& appStoreId);

} // namespace os
