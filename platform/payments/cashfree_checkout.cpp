/*
 * Reduces a checkout's outcomes to one callback per start. doWebPayment() sets m_awaitingResult,
 * and the first report clears it, so later ones are dropped. An outcome that finds no callback set
 * is used up all the same.
 */
#include "platform/payments/cashfree_checkout.h"

#include <utility>

namespace payments {

CashfreeCheckout::~CashfreeCheckout() = default;

void CashfreeCheckout::setCallbacks(Success success, Failure failure)
{
    m_success = std::move(success);
    m_failure = std::move(failure);
}

void CashfreeCheckout::clear()
{
    m_success = {};
    m_failure = {};
}

void CashfreeCheckout::doWebPayment(const Session& session, const Theme& theme, QWidget* host)
{
    m_orderId = session.orderId;
    // Set before start(), so that an outcome reported from inside it counts. If start() throws,
    // the flag is taken back and a later dismiss() reports nothing.
    m_awaitingResult = true;
    try {
        start(session, theme, host);
    } catch (...) {
        m_awaitingResult = false;
        throw;
    }
}

void CashfreeCheckout::dismiss()
{
    reportFailure({.status = QStringLiteral("FAILED"),
                   .message = QStringLiteral("The checkout was left"),
                   .code = QStringLiteral("payment_cancelled")});
}

void CashfreeCheckout::reportSuccess(const QString& orderId)
{
    if (orderId != m_orderId) {
        // The failure callback gets the order that was started: with "A" started and "B" returned,
        // it receives order_mismatch for "A".
        reportFailure({.status = QStringLiteral("FAILED"),
                       .message = QStringLiteral("The checkout returned for another order: ") + orderId,
                       .code = QStringLiteral("order_mismatch")});
        return;
    }
    if (!std::exchange(m_awaitingResult, false))
        return;
    // Copies: a callback may clear this component's callbacks.
    if (const Success success = m_success)
        success(orderId);
}

void CashfreeCheckout::reportFailure(const Error& error)
{
    if (!std::exchange(m_awaitingResult, false))
        return;
    if (const Failure failure = m_failure)
        failure(error, m_orderId);
}

} // namespace payments
