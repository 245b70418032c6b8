#include "platform/firebase/common/url_policy.h"

#include "platform/firebase/common/firebase_exception.h"

#include <QHostAddress>

namespace firebase {
namespace {

bool isLoopbackUrl(const QUrl& url)
{
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}

} // namespace

bool isAllowedUrl(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme();
    return scheme == QLatin1String("https") || (scheme == QLatin1String("http") && isLoopbackUrl(url));
}

void requireAllowedUrl(const QUrl& url, const QString& what)
{
    if (!isAllowedUrl(url))
        throw FirebaseException(QStringLiteral("insecure-url"),
                                what + QStringLiteral(" must be an https URL (plain http only to a loopback address)"));
}

} // namespace firebase
