#include "app/screens/common_payment/web_gateway_checkouts.h"

#include "app/web/web_library.h"
#include "config/build_settings.h"
#include "config/runtime_settings.h"
#include "platform/payments/checkout_components.h"
#include "toolkit/json/json.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using Outcome = CheckoutViewOptions::Outcome;

constexpr int kCheckoutBarHeight = 48;

// Puts the checkout's view, below `bar` when there is one, into `host` in
// place of what it held.
QWidget* placeCheckout(QWidget* host, QWidget* bar, QWidget* view)
{
    auto* checkout = new QWidget;
    auto* column = new QVBoxLayout(checkout);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (bar)
        column->addWidget(bar);
    column->addWidget(view, 1);
    QLayout* layout = host->layout() ? host->layout() : new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    layout->addWidget(checkout);
    view->setFocus();
    return checkout;
}

// Cashfree's navigation bar in the checkout's theme, with a back arrow that
// leaves the checkout.
QWidget* cashfreeBar(const payments::CashfreeCheckout::Theme& theme, std::function<void()> back)
{
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("cashfreeCheckoutBar"));
    bar->setFixedHeight(kCheckoutBarHeight);
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QStringLiteral("#cashfreeCheckoutBar { background: %1; } QLabel, QToolButton { color: %2; "
                                      "font-family: '%3'; font-size: 16px; border: none; background: transparent; }")
                           .arg(theme.navigationBarBackgroundColor, theme.navigationBarTextColor, theme.primaryFont));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 0, 16, 0);
    auto* arrow = new QToolButton;
    arrow->setText(QStringLiteral("←"));
    arrow->setCursor(Qt::PointingHandCursor);
    QObject::connect(arrow, &QToolButton::clicked, bar, [back = std::move(back)] { back(); });
    row->addWidget(arrow);
    row->addWidget(new QLabel(QStringLiteral("Payment")), 1);
    return bar;
}

class WebRazorpayCheckout final : public payments::RazorpayCheckout {
public:
    ~WebRazorpayCheckout() override { delete m_checkout.data(); }

protected:
    void show(const tk::Json& options, QWidget* host) override
    {
        delete m_checkout.data();
        QWidget* view = webLibrary().makeCheckoutView({
            .gateway = CheckoutViewOptions::Gateway::razorpay,
            .script = QUrl(settings::razorpayCheckoutScriptUrl()),
            .options = QString::fromUtf8(tk::dumpJson(options)),
            .finished =
                [this](Outcome outcome, const QString& detail) {
                    report(outcome == Outcome::success ? Result::success : Result::error, detail);
                },
        });
        m_checkout = placeCheckout(host, nullptr, view);
    }

private:
    QPointer<QWidget> m_checkout;
};

class WebCashfreeCheckout final : public payments::CashfreeCheckout {
public:
    ~WebCashfreeCheckout() override { delete m_checkout.data(); }

protected:
    void start(const Session& session, const Theme& theme, QWidget* host) override
    {
        delete m_checkout.data();
        const tk::Json options = {{"mode", session.environment.toLower()},
                                  {"orderId", session.orderId},
                                  {"paymentSessionId", session.paymentSessionId}};
        QWidget* view = webLibrary().makeCheckoutView({
            .gateway = CheckoutViewOptions::Gateway::cashfree,
            .script = QUrl(settings::cashfreeCheckoutScriptUrl()),
            .options = QString::fromUtf8(tk::dumpJson(options)),
            .returnAddress = QUrl(QString::fromUtf8(settings::kCashfreeReturnUrl)),
            .finished =
                [this](Outcome outcome, const QString& detail) {
                    if (outcome == Outcome::success)
                        reportSuccess(detail);
                    else
                        reportFailure({.status = QStringLiteral("FAILED"), .message = detail, .code = {}});
                },
        });
        m_checkout = placeCheckout(host, cashfreeBar(theme, [this] { dismiss(); }), view);
    }

private:
    QPointer<QWidget> m_checkout;
};

} // namespace

void installWebGatewayCheckouts()
{
    payments::installCheckoutComponents({
        .makeRazorpay = [] { return std::make_unique<WebRazorpayCheckout>(); },
        .makeCashfree = [] { return std::make_unique<WebCashfreeCheckout>(); },
    });
}
