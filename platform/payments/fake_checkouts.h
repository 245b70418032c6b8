#pragma once

#include "platform/payments/checkout_components.h"

#include <QByteArray>
#include <QList>

namespace payments {

// Installs stand-in gateway components for its lifetime (uninstalling them
// after), records what the checkout hands them and reports the results the
// test chooses to the component opened last.
class FakeCheckouts final {
public:
    FakeCheckouts();
    ~FakeCheckouts();
    FakeCheckouts(const FakeCheckouts&) = delete;
    FakeCheckouts& operator=(const FakeCheckouts&) = delete;

    // Each Razorpay opening's options, as compact JSON text.
    QList<QByteArray> razorpayOptions;
    QList<CashfreeCheckout::Session> cashfreeSessions;
    QList<CashfreeCheckout::Theme> cashfreeThemes;
    // Openings throw, as a component that cannot open does.
    bool refuseToOpen = false;

    void reportRazorpay(RazorpayCheckout::Result result);
    void reportCashfreeSuccess(const QString& orderId);
    void reportCashfreeFailure();
    // Whether the component made last still exists.
    [[nodiscard]] bool razorpayExists() const { return m_razorpay != nullptr; }
    [[nodiscard]] bool cashfreeExists() const { return m_cashfree != nullptr; }

    class Razorpay;
    class Cashfree;

private:
    friend class Razorpay;
    friend class Cashfree;

    Razorpay* m_razorpay = nullptr;
    Cashfree* m_cashfree = nullptr;
};

} // namespace payments
