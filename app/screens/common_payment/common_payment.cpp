#include "app/screens/common_payment/common_payment.h"

#include "app/api/network_helper.h"
#include "app/blocs/payment/payment_bloc.h"
#include "app/config/api_root_switch.h"
#include "app/config/screen_factories.h"
#include "app/helpers/logging_helper.h"
#include "app/helpers/page_route.h"
#include "app/helpers/payment_helper.h"
#include "app/helpers/purchase_request_texts.h"
#include "app/helpers/style_helper.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/models/payments/payment_status_response_model.h"
#include "app/screens/common_payment/razorpay_checkout_options.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "platform/payments/checkout_components.h"
#include "toolkit/async/completer.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/route.h"
#include "toolkit/navigation/will_pop_scope.h"
#include "toolkit/overlay/messenger.h"
#include "toolkit/time/clock.h"
#include "toolkit/widgets/bloc_listener.h"
#include "toolkit/widgets/circular_progress_indicator.h"

#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <chrono>

namespace {

using namespace std::chrono_literals;

// A payment the gateway called paid may take the server a moment to
// record: its order is asked about this often, this far apart, each ask
// given this long to be answered, before the student is told it is still
// being confirmed. So every road ends within half a minute even when the
// server does not answer at all.
constexpr int kPaymentStatusAsks = 4;
constexpr auto kPaymentStatusWait = 2s;
constexpr auto kPaymentStatusAnswerTime = 4s;
constexpr auto kBeingConfirmedShownFor = 8s;

const QString kTransactionSuccessful = QStringLiteral("Transaction Successful");
const QString kPaymentBeingConfirmed =
    QStringLiteral("Your payment is being confirmed. The purchase will show in your account shortly.");
const QString kConfirmingPayment = QStringLiteral("Confirming your payment…");
const QString kServerNotAnswering =
    QStringLiteral("The server is not answering yet. Your payment is safe; still checking…");

// What the server said of an order: `answered` is false when no reply came
// within kPaymentStatusAnswerTime; an answer without a status is a failed
// request or a reply that did not read. A reply without data counts as
// pending.
struct StatusAnswer {
    bool answered = false;
    std::optional<PaymentStatus> status;
};

QCoro::Task<> askOrderStatus(QString orderId, tk::Completer<StatusAnswer> answer)
{
    try {
        const NetworkHelper api;
        const PaymentStatusResponseModel reply = co_await api.getPaymentStatus(std::move(orderId));
        answer.complete(
            StatusAnswer{.answered = true, .status = reply.data ? reply.data->status : PaymentStatus::pending});
    } catch (...) {
        dLog(QStringLiteral("The order's status could not be read: ") +
             QString::fromStdString(tk::describeError(std::current_exception())));
        answer.complete(StatusAnswer{.answered = true, .status = std::nullopt});
    }
}

QCoro::Task<StatusAnswer> commonPaymentOrderStatus(QString orderId)
{
    tk::Completer<StatusAnswer> answer;
    tk::detach(askOrderStatus(std::move(orderId), answer));
    // The give-up completes on a turn of its own, so the timer is not
    // destroyed from its own callback when the waiter ends.
    const std::unique_ptr<tk::Timer> giveUp = tk::singleShot(kPaymentStatusAnswerTime, [answer] {
        QTimer::singleShot(0, [answer]() mutable { answer.complete(StatusAnswer{}); });
    });
    auto answered = answer.future();
    StatusAnswer reply = co_await answered;
    co_return reply;
}

bool isPaidStatus(PaymentStatus status)
{
    return status == PaymentStatus::processed || status == PaymentStatus::processing;
}

tk::Json commonPaymentAddress(const QList<std::pair<QString, QString>>& notes)
{
    tk::Json address = tk::Json::object();
    for (const auto& [name, value] : notes)
        address[name.toStdString()] = value;
    return address;
}

template<typename T>
std::optional<T> storedOrNone(const char* what, const std::function<std::optional<T>()>& read)
{
    try {
        return read();
    } catch (const std::exception& error) {
        dLog(QStringLiteral("Unreadable stored ") + QString::fromUtf8(what) + QStringLiteral(": ") +
             QString::fromUtf8(error.what()));
        return std::nullopt;
    }
}

} // namespace

CommonPayment::CommonPayment(Properties properties, QWidget* parent)
    : tk::Screen(parent), m_properties(std::move(properties)), m_page(new QStackedWidget), m_gatewayHost(new QWidget)
{
    setObjectName(QStringLiteral("CommonPayment"));
    m_page->setAutoFillBackground(true);
    QPalette white = m_page->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_page->setPalette(white);
    auto* busy = new QWidget;
    auto* busyColumn = new QVBoxLayout(busy);
    busyColumn->addStretch();
    busyColumn->addWidget(new tk::CircularProgressIndicator, 0, Qt::AlignCenter);
    m_confirming = new QLabel;
    m_confirming->setObjectName(QStringLiteral("checkoutConfirming"));
    m_confirming->setAlignment(Qt::AlignCenter);
    m_confirming->setWordWrap(true);
    m_confirming->hide();
    busyColumn->addSpacing(16);
    busyColumn->addWidget(m_confirming);
    busyColumn->addStretch();
    m_page->addWidget(busy);
    m_gatewayHost->setObjectName(QStringLiteral("gatewayCheckout"));
    m_page->addWidget(m_gatewayHost);
    const LocalRepo repo;
    m_coupon = storedOrNone<DiscountDataModel>("coupon", [&] { return repo.getDiscountModel(); });
    m_user = storedOrNone<SignInData>("user", [&] { return repo.getUserData(); });
    new tk::WillPopScope(this, [this] { return willPop(); });

    m_bloc = std::make_unique<PaymentBloc>(NetworkHelper(), LocalRepo());
    m_listener = std::make_unique<tk::BlocListener<PaymentState>>(
        *m_bloc, [this](const PaymentState& state) { tk::guarded([&] { onState(state); }); });
    if (m_properties.isFree) {
        m_bloc->add(BuyForFree{.paymentModel = m_properties.paymentModel,
                               .coupon = m_coupon,
                               .address = commonPaymentAddress(m_properties.storeNotes)});
    } else {
        m_bloc->add(CreatePurchase{.paymentModel = m_properties.paymentModel, .transactionid = QStringLiteral("0")});
    }
}

CommonPayment::~CommonPayment()
{
    // The gateways' handlers go first: nothing reaches a screen being torn
    // down.
    if (m_razorpay)
        m_razorpay->clear();
    if (m_cashfree)
        m_cashfree->clear();
    // A screen never shown never handed its page on.
    if (!m_page->parent())
        delete m_page;
}

bool CommonPayment::showsGateway() const
{
    return m_page->currentWidget() == m_gatewayHost;
}

QWidget* CommonPayment::build()
{
    return m_page;
}

void CommonPayment::onState(const PaymentState& state)
{
    const CommonPaymentModel& model = m_properties.paymentModel;
    if (std::holds_alternative<PurchaseCreated>(state)) {
        const bool takesAddress = model.isBookSelected || model.itemType == PaymentItemType::store;
        if (takesAddress && !m_properties.storeNotes.isEmpty())
            m_bloc->add(SavePaymentAddressDetails{.address = commonPaymentAddress(m_properties.storeNotes)});
        else
            m_bloc->add(CreateIndividualOrder{.paymentModel = model, .addressId = std::nullopt});
    } else if (const auto* saved = std::get_if<PaymentAddressSaved>(&state)) {
        m_bloc->add(CreateIndividualOrder{.paymentModel = model, .addressId = QString::number(saved->response.data)});
    } else if (const auto* created = std::get_if<IndividualOrderCreated>(&state)) {
        openCheckout(created->order, created->addressId);
    } else if (std::holds_alternative<PaymentSuccess>(state)) {
        end([this] { runSuccessSteps(true); });
    } else if (const auto* error = std::get_if<PaymentError>(&state)) {
        const QString message = error->message;
        end([this, message] { closeWithMessage(message); });
    }
}

void CommonPayment::openCheckout(const CreateOrderResponseModel& order, const std::optional<QString>& addressId)
{
    if (m_ended)
        return;
    m_order = order;
    if (order.gateway == PaymentGateway::cashfree)
        openCashfree();
    else
        openRazorpay(addressId);
}

void CommonPayment::openRazorpay(const std::optional<QString>& addressId)
{
    // A checkout that cannot open ends the purchase as failed instead of
    // leaving an empty page without a way on.
    try {
        m_razorpay = payments::makeRazorpayCheckout();
        m_razorpay->setHandler([this](payments::RazorpayCheckout::Result result, const QString& detail) {
            dLog(QStringLiteral("Razorpay checkout ended: ") + detail);
            switch (result) {
            case payments::RazorpayCheckout::Result::success:
                end([this] {
                    // The server reports a subscription by its id, as it
                    // does an order.
                    const bool subscription = m_properties.paymentModel.subscriptionPlan.has_value();
                    tk::detach(confirmPayment(
                        (subscription ? m_order->subscriptionId : m_order->orderId).value_or(QString()), false));
                });
                return;
            case payments::RazorpayCheckout::Result::error:
                end([this] { runFailureSteps(); });
                return;
            case payments::RazorpayCheckout::Result::externalWallet:
                end([this] { runExternalWalletSteps(); });
                return;
            }
        });
        const tk::Json options = razorpayOptions({.model = m_properties.paymentModel,
                                                  .order = *m_order,
                                                  .addressId = addressId,
                                                  .coupon = m_coupon,
                                                  .user = m_user});
        m_page->setCurrentWidget(m_gatewayHost);
        m_razorpay->open(options, m_gatewayHost);
    } catch (const std::exception& error) {
        dLog(QStringLiteral("The Razorpay checkout did not open: ") + QString::fromUtf8(error.what()));
        end([this] { runFailureSteps(); });
    }
}

void CommonPayment::openCashfree()
{
    const QString orderId = m_order->orderId.value_or(QString());
    const QString sessionId = m_order->paymentSessionId.value_or(QString());
    if (orderId.isEmpty()) {
        end([this] { closeWithMessage(QStringLiteral("Order ID is missing"), false); });
        return;
    }
    if (sessionId.isEmpty()) {
        end([this] { closeWithMessage(QStringLiteral("Payment ID is missing."), false); });
        return;
    }
    try {
        m_cashfree = payments::makeCashfreeCheckout();
        m_cashfree->setCallbacks(
            [this](const QString& returnedOrderId) {
                end([this, returnedOrderId] { tk::detach(confirmPayment(returnedOrderId, true)); });
            },
            [this](const payments::CashfreeCheckout::Error& error, const QString&) {
                dLog(QStringLiteral("Cashfree checkout failed: ") + error.code + u' ' + error.message);
                end([this] { runFailureSteps(); });
            });
        m_page->setCurrentWidget(m_gatewayHost);
        m_cashfree->doWebPayment(
            {.environment = QStringLiteral("PRODUCTION"), .orderId = orderId, .paymentSessionId = sessionId},
            {.navigationBarBackgroundColor = QStringLiteral("#FF6B6C"),
             .navigationBarTextColor = QStringLiteral("#FFFFFF"),
             .primaryFont = QStringLiteral("Manrope"),
             .secondaryFont = QStringLiteral("Manrope")},
            m_gatewayHost);
    } catch (const std::exception& error) {
        dLog(QStringLiteral("The Cashfree checkout did not start: ") + QString::fromUtf8(error.what()));
        end([this] { runFailureSteps(); });
    }
}

QCoro::Task<> CommonPayment::confirmPayment(QString id, bool pendingIsUnpaid)
{
    const QPointer<CommonPayment> self(this);
    m_page->setCurrentIndex(0);
    showConfirming(kConfirmingPayment);
    if (id.isEmpty()) {
        runStillConfirmingSteps();
        co_return;
    }
    // The gateway's word is not the payment: the server is asked. While it
    // does not answer the student is told so and it is asked again; when it
    // never does, the payment is left being confirmed rather than failed, as
    // the gateway may have taken the money. A platform that keeps no status
    // for a subscription leaves it to be confirmed too.
    const bool subscription = m_properties.paymentModel.subscriptionPlan.has_value();
    for (int ask = 1;; ++ask) {
        const QString asked = id;
        const StatusAnswer answer = co_await commonPaymentOrderStatus(asked);
        if (!self)
            co_return;
        const std::optional<PaymentStatus>& status = answer.status;
        if (answer.answered) {
            if (status && isPaidStatus(*status)) {
                runSuccessSteps(true);
                co_return;
            }
            if (!status && subscription) {
                runStillConfirmingSteps();
                co_return;
            }
            if (!status || *status != PaymentStatus::pending || pendingIsUnpaid) {
                runFailureSteps();
                co_return;
            }
        } else {
            showConfirming(kServerNotAnswering);
        }
        if (ask == kPaymentStatusAsks) {
            runStillConfirmingSteps();
            co_return;
        }
        co_await tk::delay(kPaymentStatusWait);
        if (!self)
            co_return;
    }
}

void CommonPayment::showConfirming(const QString& text)
{
    m_confirming->setText(text);
    m_confirming->show();
}

QCoro::Task<bool> CommonPayment::willPop()
{
    // Leaving an open checkout is its error result, which ends the purchase
    // (and closes this screen) on the failure road.
    if (showsGateway() && !m_ended) {
        if (m_razorpay)
            m_razorpay->dismiss();
        if (m_cashfree)
            m_cashfree->dismiss();
        co_return false;
    }
    co_return true;
}

void CommonPayment::end(std::function<void()> road)
{
    if (std::exchange(m_ended, true))
        return;
    QTimer::singleShot(0, this, [road = std::move(road)] { tk::guarded(road); });
}

void CommonPayment::runSuccessSteps(bool announce)
{
    const LocalRepo repo;
    (void)repo.remove(local_repo_keys::kDiscountModel);
    (void)repo.remove(local_repo_keys::kCart);
    restoreBaseUrl();
    const CommonPaymentModel& model = m_properties.paymentModel;
    tk::Navigator& navigator = tk::Navigator::of(this);
    if (model.showTelegramDialog.value_or(false))
        UIHelper::showTelegramLinkDialog(this, model.itemId, PurchaseRequestTexts::of(model).itemType);
    else
        moveTo(this, StyleHelper::getPaymentSuccessScreen(), {.clearRoute = true});
    if (announce && navigator.currentRoute())
        UIHelper::showMessage(navigator.currentRoute()->content(), kTransactionSuccessful);
}

void CommonPayment::runFailureSteps()
{
    const QString orderId = m_order ? m_order->orderId.value_or(QString()) : QString();
    QWidget* below = closeScreen();
    tk::detach(PaymentHelper::cancelOrdersWithFailedPayment(orderId));
    (void)LocalRepo().remove(local_repo_keys::kDiscountModel);
    if (below)
        UIHelper::showTransactionFailedDialog(below);
}

void CommonPayment::runExternalWalletSteps()
{
    QWidget* below = closeScreen();
    (void)LocalRepo().remove(local_repo_keys::kDiscountModel);
    if (below)
        UIHelper::showTransactionFailedDialog(below);
}

void CommonPayment::runStillConfirmingSteps()
{
    // The gateway called the payment paid: its order is not cancelled, and
    // the student is not told it failed.
    (void)LocalRepo().remove(local_repo_keys::kDiscountModel);
    tk::Navigator& navigator = tk::Navigator::of(this);
    moveTo(this, ScreenFactories::shared().make({ScreenId::Home}), {.clearRoute = true});
    // Longer than a passing message: the student must not miss that the
    // payment is not lost.
    if (navigator.currentRoute())
        tk::Messenger::of(navigator.currentRoute()->content())
            .showSnackBar({.text = kPaymentBeingConfirmed, .duration = kBeingConfirmedShownFor});
}

void CommonPayment::closeWithMessage(const QString& text, bool removeCoupon)
{
    if (removeCoupon)
        (void)LocalRepo().remove(local_repo_keys::kDiscountModel);
    if (QWidget* below = closeScreen())
        UIHelper::showMessage(below, text);
}

QWidget* CommonPayment::closeScreen()
{
    tk::Navigator& navigator = tk::Navigator::of(this);
    const tk::Route* route = tk::Route::of(this);
    if (route && route->isCurrent())
        navigator.pop();
    const tk::Route* shown = navigator.currentRoute();
    return shown && shown != route ? shown->content() : nullptr;
}
