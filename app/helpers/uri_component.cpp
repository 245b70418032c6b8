#include "app/helpers/uri_component.h"

#include <QUrl>

QString encodeUriComponent(const QString& text)
{
    // Qt keeps letters, digits and - . _ ~ as they are; the rest of the
    // component's unreserved marks are named.
    return QString::fromLatin1(QUrl::toPercentEncoding(text, QByteArrayLiteral("!*'()")));
}
