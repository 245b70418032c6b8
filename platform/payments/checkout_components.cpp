/*
 * Keeps one process-wide set of factories and calls them for a new component on each request;
 * replacing the set leaves components already made untouched.
 */
#include "platform/payments/checkout_components.h"

#include <stdexcept>

namespace payments {
namespace {

CheckoutComponents& installedCheckoutComponents()
{
    static CheckoutComponents components;
    return components;
}

// Tested first because calling an empty std::function throws std::bad_function_call, which is not
// a std::runtime_error.
template<typename Make>
auto madeCheckout(const Make& make)
{
    if (!make)
        throw std::runtime_error("no payment gateway is available");
    return make();
}

} // namespace

void installCheckoutComponents(CheckoutComponents components)
{
    installedCheckoutComponents() = std::move(components);
}

std::unique_ptr<RazorpayCheckout> makeRazorpayCheckout()
{
    return madeCheckout(installedCheckoutComponents().makeRazorpay);
}

std::unique_ptr<CashfreeCheckout> makeCashfreeCheckout()
{
    return madeCheckout(installedCheckoutComponents().makeCashfree);
}

} // namespace payments
