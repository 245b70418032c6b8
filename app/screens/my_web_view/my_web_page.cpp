#include "app/screens/my_web_view/my_web_page.h"

#include "app/screens/my_web_view/app_web_profile.h"
#include "app/screens/my_web_view/web_page_policy.h"
#include "platform/os/url_opener.h"

#include <QAuthenticator>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>

namespace {

// Adds the page's headers to the loads of its address that the app starts
// itself, and to no other request: a link, a frame or a resource of the page
// goes out under the page's own referrer policy, which the engine enforces by
// cancelling a request with a Referer it would not send. Runs on the UI
// thread, as Qt WebEngine calls interceptors there.
class AppLoadHeaders final : public QWebEngineUrlRequestInterceptor {
public:
    AppLoadHeaders(QUrl origin, HeaderList headers, QObject* parent)
        : QWebEngineUrlRequestInterceptor(parent), m_origin(std::move(origin)), m_headers(std::move(headers))
    {}

    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        const QUrl& target = info.requestUrl();
        if (info.resourceType() != QWebEngineUrlRequestInfo::ResourceTypeMainFrame ||
            info.navigationType() != QWebEngineUrlRequestInfo::NavigationTypeTyped || !isSameOrigin(target, m_origin))
            return;
        for (const auto& [name, value] : m_headers) {
            if (name.compare("Referer", Qt::CaseInsensitive) != 0) {
                info.setHttpHeader(name, value);
            } else if (const std::optional<QByteArray> referer = refererFor(QUrl::fromEncoded(value), target)) {
                info.setHttpHeader(name, *referer);
            }
        }
    }

private:
    QUrl m_origin;
    HeaderList m_headers;
};

} // namespace

MyWebPage::MyWebPage(const QUrl& address, HeaderList headers, QObject* parent)
    : QWebEnginePage(AppWebProfile::current(), parent)
{
    AppWebProfile::track(this);
    // A child, so it goes only after the page, which uses it to the end.
    setUrlRequestInterceptor(new AppLoadHeaders(address, std::move(headers), this));
    settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);

    connect(this, &QWebEnginePage::featurePermissionRequested, this,
            [this](const QUrl& origin, QWebEnginePage::Feature feature) {
                setFeaturePermission(origin, feature,
                                     grantsFeature(url(), origin, feature) ? PermissionGrantedByUser
                                                                           : PermissionDeniedByUser);
            });
    // A null authenticator cancels the request; nothing is remembered.
    connect(this, &QWebEnginePage::authenticationRequired, this,
            [](const QUrl&, QAuthenticator* authenticator) { *authenticator = QAuthenticator(); });
}

bool MyWebPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool)
{
    if (decideNavigation(url) == NavigationDecision::load)
        return true;
    // An address the desktop cannot or may not open is dropped unsaid.
    (void)os::openUrl(url);
    return false;
}

QWebEnginePage* MyWebPage::createWindow(WebWindowType)
{
    // Qt WebEngine loads the new window's address in this page.
    return this;
}
