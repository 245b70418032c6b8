#pragma once

#include "app/web/web_library.h"

#include <optional>

// A payment gateway's web checkout (WebLibrary's makeCheckoutView). Its
// pages, frames and windows load https addresses only, plain http only to a
// loopback address (tk::isAllowedUrl); a page of another origin than the
// script's (a bank's) shows its address above it, and a window shows, with
// its address, only once it goes to an address it may load. Throws
// std::runtime_error when `options.options` is no JSON object text or the
// script's address is neither https nor plain http to a loopback address.
[[nodiscard]] QWidget* makeCheckoutView(CheckoutViewOptions options);

// The order id a load of `target` returns with when it is Cashfree's
// reserved return address `returnAddress` (same scheme, host, port and
// path); none for any other address.
[[nodiscard]] std::optional<QString> returnedOrderId(const QUrl& target, const QUrl& returnAddress);
