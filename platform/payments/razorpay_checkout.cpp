/*
 * Lets one result through per opening: open() sets m_awaitingResult, and the first report(), from
 * the component or from dismiss(), clears it.
 */
#include "platform/payments/razorpay_checkout.h"

#include <utility>

namespace payments {

RazorpayCheckout::~RazorpayCheckout() = default;

void RazorpayCheckout::setHandler(Handler handler)
{
    m_handler = std::move(handler);
}

void RazorpayCheckout::clear()
{
    m_handler = {};
}

void RazorpayCheckout::open(const tk::Json& options, QWidget* host)
{
    m_awaitingResult = true;
    try {
        show(options, host);
    } catch (...) {
        m_awaitingResult = false;
        throw;
    }
}

void RazorpayCheckout::dismiss()
{
    report(Result::error, QStringLiteral("The checkout was left"));
}

void RazorpayCheckout::report(Result result, const QString& detail)
{
    // Cleared before the handler runs, so a handler may open the checkout again without the new
    // opening's flag being lost.
    if (!std::exchange(m_awaitingResult, false))
        return;
    // A copy: the handler may clear this component's handler.
    if (const Handler handler = m_handler)
        handler(result, detail);
}

} // namespace payments
