#include "platform/os/app_link.h"

#include "config/build_settings.h"

#include <algorithm>

namespace os {
namespace {

// What an encoded URL is made of: printable ASCII, no space.
bool isEncodedUrlText(QByteArrayView text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < '\x7f'; });
}

} // namespace

QString appLinkScheme()
{
    return QString::fromUtf8(settings::kPackageName).toLower();
}

std::optional<QUrl> parseAppLink(QByteArrayView encoded)
{
    if (encoded.isEmpty() || encoded.size() > kMaxAppLinkBytes || !isEncodedUrlText(encoded))
        return std::nullopt;
    QUrl link = QUrl::fromEncoded(encoded.toByteArray(), QUrl::StrictMode);
    // QUrl gives the scheme in lower case.
    if (!link.isValid() || link.isRelative() || link.scheme() != appLinkScheme())
        return std::nullopt;
    return link;
}

std::optional<QUrl> appLinkFromArguments(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (std::optional<QUrl> link = parseAppLink(arguments[i].toUtf8()))
            return link;
    }
    return std::nullopt;
}

} // namespace os
