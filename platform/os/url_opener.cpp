/*
 * Passes an address to the desktop only once its scheme is found on a fixed list. The check comes
 * before the choice between test opener and desktop, so both see the same addresses.
 */
#include "platform/os/url_opener.h"

#include "config/build_settings.h"

#include <QDesktopServices>
#include <QStringList>

#include <utility>

namespace os {
namespace {

std::function<bool(const QUrl&)>& openerForTesting()
{
    static std::function<bool(const QUrl&)> opener;
    return opener;
}

const QStringList& allowedSchemes()
{
    // Built once, on first use. The configured schemes are lowered here because isAllowed() lowers
    // the address's scheme and then looks for an exact match.
    static const QStringList schemes = {
        QStringLiteral("http"),
        QStringLiteral("https"),
        QStringLiteral("mailto"),
        QStringLiteral("tel"),
        QString::fromUtf8(settings::kWhatsappUrlScheme).toLower(),
        QString::fromUtf8(settings::kMeetingUrlScheme).toLower(),
    };
    return schemes;
}

// A relative address has no scheme and so is never on the list.
bool isAllowed(const QUrl& url)
{
    return url.isValid() && !url.scheme().isEmpty() && allowedSchemes().contains(url.scheme().toLower());
}

} // namespace

bool openUrl(const QUrl& url)
{
    if (!isAllowed(url))
        return false;
    const auto& opener = openerForTesting();
    // An empty std::function tests false, which selects the desktop.
    return opener ? opener(url) : QDesktopServices::openUrl(url);
}

void setUrlOpenerForTesting(std::function<bool(const QUrl&)> opener)
{
    openerForTesting() = std::move(opener);
}

QUrl storeListingUrl(const QString& appStoreId)
{
    return QUrl(QString::fromUtf8(settings::kAppStoreLinkPrefix) + appStoreId);
}

} // namespace os
