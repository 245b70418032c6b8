#include "app/web/my_web_page.h"

#include "app/web/app_web_profile.h"
#include "app/web/user_action.h"
#include "app/web/web_page_policy.h"
#include "toolkit/async/uncaught_error.h"

#include <QApplication>
#include <QAuthenticator>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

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

MyWebPage::MyWebPage(const WebPageOptions& options, QWebEngineView* view)
    : QWebEnginePage(AppWebProfile::current(), view),
      m_address(options.address),
      m_openOutside(options.openOutside),
      m_view(view),
      m_showsOwnContent(options.showsOwnContent)
{
    AppWebProfile::track(this);
    // A child, so it goes only after the page, which uses it to the end.
    setUrlRequestInterceptor(new AppLoadHeaders(options.address, options.headers, this));
    settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);

    connect(this, &QWebEnginePage::featurePermissionRequested, this,
            [this](const QUrl& origin, QWebEnginePage::Feature feature) {
                setFeaturePermission(origin, feature,
                                     grantsFeature(m_address, url(), origin, feature) ? PermissionGrantedByUser
                                                                                      : PermissionDeniedByUser);
            });
    // A null authenticator cancels the request; nothing is remembered.
    connect(this, &QWebEnginePage::authenticationRequired, this,
            [](const QUrl&, QAuthenticator* authenticator) { *authenticator = QAuthenticator(); });
    // The view's input goes to the engine's own child widget, which the
    // view may replace, so the presses are watched on their way there.
    qApp->installEventFilter(this);
}

MyWebPage::~MyWebPage()
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool MyWebPage::eventFilter(QObject* watched, QEvent* event)
{
    if (isUserActionOn(m_view, watched, *event))
        m_userActionPending = true;
    return false;
}

bool MyWebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    if (decideNavigation(url) == NavigationDecision::load)
        return true;
    // Content the app set (setHtml) arrives as a typed load of a data
    // address, which no script of the page can start.
    if (m_showsOwnContent && isMainFrame && type == NavigationTypeTyped && url.scheme() == u"data")
        return true;
    // An address the desktop cannot or may not open is dropped unsaid, and
    // so is any beyond the first of one user action.
    if (m_userActionPending && m_openOutside) {
        bool opened = false;
        tk::guarded([&] { opened = m_openOutside(url); });
        if (opened)
            m_userActionPending = false;
    }
    return false;
}

void MyWebPage::setConsoleMessageHandler(std::function<void(const QString& message)> handler)
{
    m_consoleMessage = std::move(handler);
}

void MyWebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int, const QString&)
{
    if (m_consoleMessage)
        tk::guarded([&] { m_consoleMessage(message); });
}

QWebEnginePage* MyWebPage::createWindow(WebWindowType)
{
    // Qt WebEngine loads the new window's address in this page.
    return this;
}

QWidget* makeMyWebPageView(WebPageOptions options)
{
    auto* view = new QWebEngineView;
    auto* page = new MyWebPage(options, view);
    view->setPage(page);
    if (options.loadingChanged) {
        QObject::connect(page, &QWebEnginePage::loadStarted, view,
                         [changed = options.loadingChanged] { tk::guarded([&] { changed(true); }); });
        QObject::connect(page, &QWebEnginePage::loadFinished, view,
                         [changed = options.loadingChanged] { tk::guarded([&] { changed(false); }); });
    }
    page->load(options.address);
    return view;
}
