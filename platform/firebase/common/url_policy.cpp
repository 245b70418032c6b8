/*
 * Turns a URL that isAllowedUrl() rejects into an exception whose text names the setting but
 * leaves out the URL.
 */
#include "platform/firebase/common/url_policy.h"

#include "platform/firebase/common/firebase_exception.h"

namespace firebase {

void requireAllowedUrl(const QUrl& url, const QString& what)
{
    if (!isAllowedUrl(url))
        throw FirebaseException(QStringLiteral("insecure-url"),
                                what + QStringLiteral(" must be an https URL (plain http only to a loopback address)"));
}

} // namespace firebase
