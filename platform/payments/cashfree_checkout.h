#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace payments {

// Cashfree's checkout component: a web checkout started with a payment
// session. Each start ends in one callback, the first the component gives:
// success with the order id it returned for, or failure. A success for an
// order id other than the session's is a failure: the app only ever
// verifies the order it started.
class CashfreeCheckout {
public:
    struct Session {
        // "PRODUCTION" or "SANDBOX".
        QString environment;
        QString orderId;
        QString paymentSessionId;

        friend bool operator==(const Session&, const Session&) = default;
    };
    // Colours as "#RRGGBB", font family names.
    struct Theme {
        QString navigationBarBackgroundColor;
        QString navigationBarTextColor;
        QString primaryFont;
        QString secondaryFont;

        friend bool operator==(const Theme&, const Theme&) = default;
    };
    struct Error {
        QString status;
        QString message;
        QString code;
    };
    using Success = std::function<void(const QString& orderId)>;
    using Failure = std::function<void(const Error& error, const QString& orderId)>;

    CashfreeCheckout() = default;
    virtual ~CashfreeCheckout();
    CashfreeCheckout(const CashfreeCheckout&) = delete;
    CashfreeCheckout& operator=(const CashfreeCheckout&) = delete;

    void setCallbacks(Success success, Failure failure);
    // Drops both callbacks: nothing is reported any more.
    void clear();

    // Starts the web checkout of `session` in `host`, which holds its view.
    // Throws std::runtime_error when it cannot start.
    void doWebPayment(const Session& session, const Theme& theme, QWidget* host);
    // The user left the open checkout (back, Escape): a failure.
    void dismiss();

protected:
    virtual void start(const Session& session, const Theme& theme, QWidget* host) = 0;
    // The component's outcomes; only a start's first gets through.
    void reportSuccess(const QString& orderId);
    void reportFailure(const Error& error);

private:
    Success m_success;
    Failure m_failure;
    QString m_orderId;
    bool m_awaitingResult = false;
};

} // namespace payments
