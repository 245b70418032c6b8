#include "app/web/checkout_view.h"

#include "app/helpers/url_origin.h"
#include "app/web/web_channel_library.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/net/url_policy.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEngineNewWindowRequest>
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

// A blank page, as a gateway opens a window before it knows where the
// window goes.
bool isBlankAddress(const QUrl& url)
{
    return url.isEmpty() || url == QUrl(QStringLiteral("about:blank"));
}

// The address of the page a checkout shows, above it: a student about to
// type a card's or a bank's details sees whose page it is. Query and
// fragment stay out, as they may carry a session.
class CheckoutAddressBar final : public QLabel {
public:
    CheckoutAddressBar()
    {
        setObjectName(QStringLiteral("checkoutAddress"));
        setTextFormat(Qt::PlainText);
        setTextInteractionFlags(Qt::TextSelectableByMouse);
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet(QStringLiteral("#checkoutAddress { background: #F1F3F4; color: #202124; padding: 6px 12px; "
                                     "font-size: 13px; border-bottom: 1px solid #DADCE0; }"));
    }

    void showAddress(const QUrl& url)
    {
        setText(url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment));
    }
};

// A column of the address bar over `view`, on `container`.
void stackUnderAddress(QWidget* container, CheckoutAddressBar* address, QWidget* view)
{
    auto* column = new QVBoxLayout(container);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(address);
    column->addWidget(view, 1);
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
        // https only (a bank's page among them), plain http only on
        // loopback: no other scheme, nor the app's own pages, ever loads
        // here.
        const bool allowed = tk::isAllowedUrl(url);
        if (!m_isMain && isMainFrame)
            settleWindow(allowed);
        return allowed;
    }

    // Windows open through newWindowRequested, which knows the address.
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }

private:
    void openRequestedWindow(QWebEngineNewWindowRequest& request);
    // A window shows once its page goes to an address it may load; one
    // whose page is refused before that goes unseen.
    void settleWindow(bool allowed);

    CheckoutOutcome* m_outcome;
    CheckoutView* m_view;
    bool m_isMain;
};

// Owns the checkout's profile, its pages and the windows they opened, and
// lets them go page first: a profile must outlive its pages.
class CheckoutView final : public QWebEngineView {
public:
    CheckoutView(CheckoutViewOptions options, CheckoutAddressBar* address)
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
        // The gateway's own pages need no address; another site's (a
        // bank's) shows it.
        address->hide();
        connect(page, &QWebEnginePage::urlChanged, address, [this, address](const QUrl& url) {
            const bool foreign = !isSameOrigin(url, m_outcome->options().script) && tk::isAllowedUrl(url);
            address->showAddress(url);
            address->setVisible(foreign);
        });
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
        for (const QPointer<QWidget>& window : m_windows)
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
        auto* window = new QWidget;
        window->setObjectName(QStringLiteral("checkoutWindow"));
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowTitle(title());
        window->resize(kCheckoutWindowSize);
        auto* view = new QWebEngineView;
        auto* address = new CheckoutAddressBar;
        stackUnderAddress(window, address, view);
        // The window's child, so it goes with the window, before the
        // profile.
        auto* page = new CheckoutPage(m_profile, m_outcome, this, false, window);
        view->setPage(page);
        connect(page, &QWebEnginePage::windowCloseRequested, window, &QWidget::close);
        connect(page, &QWebEnginePage::urlChanged, address, &CheckoutAddressBar::showAddress);
        // Shown once its page goes somewhere it may (CheckoutPage).
        m_windows.append(window);
        return page;
    }

private:
    QWebEngineProfile* m_profile;
    CheckoutOutcome* m_outcome;
    QWebEnginePage* m_page = nullptr;
    QList<QPointer<QWidget>> m_windows;
};

CheckoutPage::CheckoutPage(QWebEngineProfile* profile, CheckoutOutcome* outcome, CheckoutView* view, bool isMain,
                           QObject* parent)
    : QWebEnginePage(profile, parent), m_outcome(outcome), m_view(view), m_isMain(isMain)
{
    connect(this, &QWebEnginePage::newWindowRequested, this,
            [this](QWebEngineNewWindowRequest& request) { tk::guarded([&] { openRequestedWindow(request); }); });
}

void CheckoutPage::openRequestedWindow(QWebEngineNewWindowRequest& request)
{
    // Only an address the checkout may load opens a window; a blank one is
    // a window the gateway is about to send somewhere, and shows only once
    // it goes somewhere it may.
    const QUrl target = request.requestedUrl();
    if (isBlankAddress(target) || tk::isAllowedUrl(target))
        request.openIn(m_view->openWindow());
}

void CheckoutPage::settleWindow(bool allowed)
{
    auto* window = qobject_cast<QWidget*>(parent());
    if (!window || window->isVisible())
        return;
    if (allowed)
        window->show();
    else
        window->deleteLater();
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
    if (!tk::isAllowedUrl(options.script))
        throw std::runtime_error("the checkout script's address is not https");
    if (!QJsonDocument::fromJson(options.options.toUtf8()).isObject())
        throw std::runtime_error("the checkout's options are no JSON object");
    const QUrl origin =
        options.script.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
            .resolved(QUrl(QStringLiteral("/")));
    auto* checkout = new QWidget;
    auto* address = new CheckoutAddressBar;
    auto* view = new CheckoutView(std::move(options), address);
    stackUnderAddress(checkout, address, view);
    view->load(bundledCheckoutPage(), origin);
    checkout->setFocusProxy(view);
    return checkout;
}

#include "checkout_view.moc"
