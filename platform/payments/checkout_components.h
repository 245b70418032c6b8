#pragma once

#include "platform/payments/cashfree_checkout.h"
#include "platform/payments/razorpay_checkout.h"

#include <functional>
#include <memory>

namespace payments {

// Where the checkout screen gets its gateway components: the app installs
// its web checkouts at start, tests install fakes. UI thread only.
struct CheckoutComponents {
    std::function<std::unique_ptr<RazorpayCheckout>()> makeRazorpay;
    std::function<std::unique_ptr<CashfreeCheckout>()> makeCashfree;
};

// Replaces the installed components; empty ones uninstall them.
void installCheckoutComponents(CheckoutComponents components);

// A new component of the installed kind. Throws std::runtime_error when
// none is installed.
[[nodiscard]] std::unique_ptr<RazorpayCheckout> makeRazorpayCheckout();
[[nodiscard]] std::unique_ptr<CashfreeCheckout> makeCashfreeCheckout();

} // namespace payments
