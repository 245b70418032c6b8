#include "toolkit/net/url_policy.h"

#include <QHostAddress>

namespace tk {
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

} // namespace tk
