#include "app/web/checkout_view.h"

#include "app/helpers/url_origin.h"
#include "app/web/web_channel_library.h"
#include "app/web/web_page_policy.h"
#include "toolkit/async/uncaught_error.h"

#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QUrlQuery>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

#include <stdexcept>

namespace {

using Outcome = CheckoutViewOptions::Outcome;

// The name the bundled page reaches the app by.
const QString kCheckoutBridgeName = QStringLiteral("checkout");
constexpr QSize kCheckoutWindowSize{480, 720};

QString bundledCheckoutPage()
{
    QFile page(QStringLiteral(":/checkout-pages/gateway_checkout.html"));
    if (!page.open(QIODevice::ReadOnly))
        throw std::runtime_error("the checkout page is missing");
    return QString::fromUtf8(page.readAll());
}

bool isAcceptedScriptAddress(const QUrl& script)
{
    const QString scheme = script.scheme().toLower();
    if (script.host().isEmpty())
        return false;
    return scheme == u"https" || (scheme == u"http" && QHostAddress(script.host()).isLoopback());
}

// One checkout's outcome: the first one given counts, later ones change
// nothing.
class CheckoutOutcome final : public QObject {
public:
    CheckoutOutcome(CheckoutViewOptions options, QObject* parent) : QObject(parent), m_options(std::move(options)) {}

    [[nodiscard]] const CheckoutViewOptions& options() const { return m_options; }
    [[nodiscard]] bool isOpened() const { return m_opened; }

    void open()
    {
        if (m_finished || std::exchange(m_opened, true))
            return;
        if (m_options.opened)
            tk::guarded([&] { m_options.opened(); });
    }

    void finish(Outcome outcome, const QString& detail)
    {
        if (std::exchange(m_finished, true))
            return;
        if (m_options.finished)
            tk::guarded([&] { m_options.finished(outcome, detail); });
    }

private:
    CheckoutViewOptions m_options;
    bool m_opened = false;
    bool m_finished = false;
};

// What the bundled page calls. It answers a page of the gateway's origin
// only: once the page has gone to another site (a bank's page), nothing
// there reaches the app.
class CheckoutBridge final : public QObject {
    Q_OBJECT

public:
    CheckoutBridge(CheckoutOutcome* outcome, QWebEnginePage* page) : QObject(page), m_outcome(outcome), m_page(page) {}

    // The gateway, its script, the return address and the options, as JSON
    // text; empty for a page of another origin.
    Q_INVOKABLE QString setup() const
    {
        if (!answers())
            return {};
        const CheckoutViewOptions& options = m_outcome->options();
        const QJsonObject fixed{
            {QStringLiteral("gateway"), options.gateway == CheckoutViewOptions::Gateway::cashfree
                                            ? QStringLiteral("cashfree")
                                            : QStringLiteral("razorpay")},
            {QStringLiteral("script"), options.script.toString(QUrl::FullyEncoded)},
            {QStringLiteral("returnUrl"), options.returnAddress.toString(QUrl::FullyEncoded)},
        };
        // The options go in as the app wrote them, their members' order kept.
        QString text = QString::fromUtf8(QJsonDocument(fixed).toJson(QJsonDocument::Compact));
        text.chop(1);
        return text + QStringLiteral(",\"options\":") + options.options + u'}';
    }

    Q_INVOKABLE void opened()
    {
        if (answers())
            m_outcome->open();
    }

    // "success" or "error"; Cashfree's success is its return address only.
    Q_INVOKABLE void report(const QString& outcome, const QString& detail)
    {
        if (!answers())
            return;
        const bool cashfree = m_outcome->options().gateway == CheckoutViewOptions::Gateway::cashfree;
        if (outcome == u"success" && !cashfree)
            m_outcome->finish(Outcome::success, {});
        else if (outcome == u"error")
            m_outcome->finish(Outcome::error, detail);
    }

private:
    [[nodiscard]] bool answers() const { return isSameOrigin(m_page->url(), m_outcome->options().script); }

    CheckoutOutcome* m_outcome;
    QWebEnginePage* m_page;
};

class CheckoutView;

// The checkout's pages, its main page and the windows the gateway opens:
// web addresses load, Cashfree's return address ends the checkout, every
// other scheme is refused. Certificate errors are left to the engine, which
// refuses the load.
class CheckoutPage final : public QWebEnginePage {
public:
    CheckoutPage(QWebEngineProfile* profile, CheckoutOutcome* outcome, CheckoutView* view, bool isMain,
                 QObject* parent = nullptr);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        if (const std::optional<QString> orderId = returnedOrderId(url, m_outcome->options().returnAddress)) {
            m_outcome->finish(Outcome::success, *orderId);
            return false;
        }
        // The bundled page, which the app sets itself, arrives as a typed
        // load of a data address.
        if (m_isMain && isMainFrame && type == NavigationTypeTyped && url.scheme() == u"data")
            return true;
        return !url.isEmpty() && decideNavigation(url) == NavigationDecision::load;
    }

    QWebEnginePage* createWindow(WebWindowType type) override;

private:
    CheckoutOutcome* m_outcome;
    CheckoutView* m_view;
    bool m_isMain;
};

// Owns the checkout's profile, its pages and the windows they opened, and
// lets them go page first: a profile must outlive its pages.
class CheckoutView final : public QWebEngineView {
public:
    explicit CheckoutView(CheckoutViewOptions options)
        : m_profile(new QWebEngineProfile), m_outcome(new CheckoutOutcome(std::move(options), this))
    {
        // No storage name: off the record, nothing of the payment on disk.
        auto* page = new CheckoutPage(m_profile, m_outcome, this, true);
        m_page = page;
        setPage(page);
        connect(page, &QWebEnginePage::windowCloseRequested, this,
                [this] { m_outcome->finish(Outcome::error, QStringLiteral("The checkout page closed")); });
        connect(page, &QWebEnginePage::loadFinished, this, [this](bool ok) {
            if (!ok && !m_outcome->isOpened())
                m_outcome->finish(Outcome::error, QStringLiteral("The checkout page did not load"));
        });
        connect(page, &QWebEnginePage::renderProcessTerminated, this,
                [this] { m_outcome->finish(Outcome::error, QStringLiteral("The checkout page stopped")); });
        auto* channel = new QWebChannel(page);
        channel->registerObject(kCheckoutBridgeName, new CheckoutBridge(m_outcome, page));
        page->setWebChannel(channel);
        QWebEngineScript library;
        library.setName(QStringLiteral("qwebchannel"));
        library.setSourceCode(webChannelLibrary());
        library.setInjectionPoint(QWebEngineScript::DocumentCreation);
        library.setWorldId(QWebEngineScript::MainWorld);
        library.setRunsOnSubFrames(false);
        page->scripts().insert(library);
    }

    ~CheckoutView() override
    {
        for (const QPointer<QWebEngineView>& window : m_windows)
            delete window.data();
        delete m_page;
        delete m_profile;
    }

    Q_DISABLE_COPY_MOVE(CheckoutView)

    void load(const QString& html, const QUrl& origin) { m_page->setHtml(html, origin); }

    // An in-app window for a page the gateway opens; it closes when its
    // page asks to and goes with the checkout at the latest.
    QWebEnginePage* openWindow()
    {
        auto* window = new QWebEngineView;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowTitle(title());
        window->resize(kCheckoutWindowSize);
        // The window's child, so it goes with the window, before the
        // profile.
        auto* page = new CheckoutPage(m_profile, m_outcome, this, false, window);
        window->setPage(page);
        connect(page, &QWebEnginePage::windowCloseRequested, window, &QWidget::close);
        m_windows.append(window);
        window->show();
        return page;
    }

private:
    QWebEngineProfile* m_profile;
    CheckoutOutcome* m_outcome;
    QWebEnginePage* m_page = nullptr;
    QList<QPointer<QWebEngineView>> m_windows;
};

CheckoutPage::CheckoutPage(QWebEngineProfile* profile, CheckoutOutcome* outcome, CheckoutView* view, bool isMain,
                           QObject* parent)
    : QWebEnginePage(profile, parent), m_outcome(outcome), m_view(view), m_isMain(isMain)
{}

QWebEnginePage* CheckoutPage::createWindow(WebWindowType)
{
    return m_view->openWindow();
}

} // namespace

std::optional<QString> returnedOrderId(const QUrl& target, const QUrl& returnAddress)
{
    if (returnAddress.isEmpty() || target.scheme().toLower() != returnAddress.scheme().toLower() ||
        target.host().toLower() != returnAddress.host().toLower() || target.port(-1) != returnAddress.port(-1) ||
        target.path() != returnAddress.path())
        return std::nullopt;
    return QUrlQuery(target).queryItemValue(QStringLiteral("order_id"), QUrl::FullyDecoded);
}

QWidget* makeCheckoutView(CheckoutViewOptions options)
{
    if (!isAcceptedScriptAddress(options.script))
        throw std::runtime_error("the checkout script's address is not https");
    if (!QJsonDocument::fromJson(options.options.toUtf8()).isObject())
        throw std::runtime_error("the checkout's options are no JSON object");
    const QUrl origin =
        options.script.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
            .resolved(QUrl(QStringLiteral("/")));
    auto* view = new CheckoutView(std::move(options));
    view->load(bundledCheckoutPage(), origin);
    return view;
}

#include "checkout_view.moc"
