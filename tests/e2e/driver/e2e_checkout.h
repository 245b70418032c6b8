#pragma once

class QWidget;

// For the end-to-end driver: what the payment sheet's "Pay Online" does for
// the demo course `itemId` ("202", sold through Razorpay, or "203", through
// Cashfree): the checkout screen for its purchase, with the post-payment
// Telegram dialog on, on a page of `page`'s navigator. False for another
// item.
bool openE2eCheckout(QWidget* page, const char* itemId);
