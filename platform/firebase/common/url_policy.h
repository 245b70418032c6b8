#pragma once

#include "toolkit/net/url_policy.h"

#include <QString>
#include <QUrl>

namespace firebase {

// https, or plain http only to a loopback address (see tk::isAllowedUrl).
using tk::isAllowedUrl;

// Throws FirebaseException "insecure-url" unless isAllowedUrl(url). `what`
// names the setting in the message ("database URL").
void requireAllowedUrl(const QUrl& url, const QString& what);

} // namespace firebase
