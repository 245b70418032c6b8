#pragma once

#include "app/blocs/payment/payment_state.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/models/payments/common_payment_model.h"
#include "app/models/payments/create_order_response_model.h"
#include "app/models/payments/discount_data_model.h"
#include "toolkit/widgets/screen.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class PaymentBloc;
class QLabel;
class QStackedWidget;
namespace payments {
class CashfreeCheckout;
class RazorpayCheckout;
} // namespace payments

// The checkout of one purchase: records the pending purchase (with the
// postal address of a book or store order), has the server make the gateway
// order at the app's own API root, opens the checkout of the gateway the
// order names and acts on its result. Nothing is granted on the device:
// a payment counts once the server reports its order paid, and bought items
// appear through the server's own lists. A white page with a busy indicator
// while it works, the gateway's page while a checkout is open; no app bar.
class CommonPayment final : public tk::Screen {
    Q_OBJECT

public:
    struct Properties {
        CommonPaymentModel paymentModel;
        // The address of a book or store purchase, text members in their
        // order; may be empty.
        QList<std::pair<QString, QString>> storeNotes;
        // The payment sheet's total is 0.
        bool isFree = false;
    };

    explicit CommonPayment(Properties properties, QWidget* parent = nullptr);
    ~CommonPayment() override;
    Q_DISABLE_COPY_MOVE(CommonPayment)

    // Whether a gateway's checkout is open on the page.
    [[nodiscard]] bool showsGateway() const;

protected:
    [[nodiscard]] QWidget* build() override;

private:
    void onState(const PaymentState& state);
    void openCheckout(const CreateOrderResponseModel& order, const std::optional<QString>& addressId);
    void openRazorpay(const std::optional<QString>& addressId);
    void openCashfree();
    // A payment the gateway called paid counts once the server reports its
    // order (or subscription, by `id`) paid. Cashfree returns to the app
    // whatever the outcome, so there an order still pending was not paid.
    QCoro::Task<> confirmPayment(QString id, bool pendingIsUnpaid);
    void showConfirming(const QString& text);
    QCoro::Task<bool> willPop();

    // The roads a purchase ends on. Each runs once, on a turn of its own
    // (never inside the controller's or a gateway's report, whose senders
    // go with this screen), and later results change nothing.
    void end(std::function<void()> road);
    void runSuccessSteps(bool announce);
    void runFailureSteps();
    void runExternalWalletSteps();
    void runStillConfirmingSteps();
    void closeWithMessage(const QString& text, bool removeCoupon = true);
    // Pops this screen when it is on top; the page below, to show the
    // outcome on.
    [[nodiscard]] QWidget* closeScreen();

    Properties m_properties;
    std::optional<DiscountDataModel> m_coupon;
    std::optional<SignInData> m_user;
    std::unique_ptr<PaymentBloc> m_bloc;
    std::unique_ptr<QObject> m_listener;
    // The last gateway order, kept for the failure steps' cancel.
    std::optional<CreateOrderResponseModel> m_order;
    std::unique_ptr<payments::RazorpayCheckout> m_razorpay;
    std::unique_ptr<payments::CashfreeCheckout> m_cashfree;
    // Made with the screen, as the controller's states may come before the
    // page is first shown.
    QStackedWidget* m_page;
    QWidget* m_gatewayHost;
    // Under the busy indicator while a payment is confirmed.
    QLabel* m_confirming;
    bool m_ended = false;
};
