/*
 * Two addresses match on scheme, host and effective port; a missing port counts as 443 for https
 * and 80 for any other scheme.
 */
#include "app/helpers/url_origin.h"

#include <QUrl>

namespace {

int portOf(const QUrl& url)
{
    return url.port(url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
}

} // namespace

bool isSameOrigin(const QUrl& left, const QUrl& right)
{
    return !left.host().isEmpty() && left.scheme().compare(right.scheme(), Qt::CaseInsensitive) == 0 &&
           left.host().compare(right.host(), Qt::CaseInsensitive) == 0 && portOf(left) == portOf(right);
}
