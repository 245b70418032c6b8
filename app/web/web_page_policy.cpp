/*
 * Decides on a page's Referer, navigations and permissions from the arguments alone, keeping no
 * state.
 */
#include "app/web/web_page_policy.h"

namespace {

bool isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool isCapture(QWebEnginePage::Feature feature)
{
    switch (feature) {
    case QWebEnginePage::MediaAudioCapture:
    case QWebEnginePage::MediaVideoCapture:
    case QWebEnginePage::MediaAudioVideoCapture:
        return true;
    default:
        return false;
    }
}

} // namespace

std::optional<QByteArray> refererFor(const QUrl& referrer, const QUrl& target)
{
    if (!referrer.isValid() || !isWebAddress(referrer) || referrer.host().isEmpty())
        return std::nullopt;
    const bool secure = referrer.scheme().toLower() == QLatin1String("https");
    // Checked before the origins are compared, so an https referrer sends nothing to plain http
    // even on the same host.
    if (secure && target.scheme().toLower() != QLatin1String("https"))
        return std::nullopt;
    // A referrer ending in "/lesson?id=3#top" keeps "/lesson?id=3" for its own origin and shrinks
    // to "/" for another; user name and password are dropped in both cases.
    const QUrl sent =
        isSameOrigin(referrer, target)
            ? referrer.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveFragment)
            : referrer.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
                  .resolved(QUrl(QStringLiteral("/")));
    return sent.toEncoded();
}

NavigationDecision decideNavigation(const QUrl& target)
{
    return target.isEmpty() || isWebAddress(target) ? NavigationDecision::load : NavigationDecision::openOutside;
}

bool grantsFeature(const QUrl& openedAddress, const QUrl& shownPage, const QUrl& requestingOrigin,
                   QWebEnginePage::Feature feature)
{
    // Both origins must match: a frame of the opened origin inside another site's page is refused.
    return isCapture(feature) && isSameOrigin(requestingOrigin, openedAddress) &&
           isSameOrigin(shownPage, openedAddress);
}
