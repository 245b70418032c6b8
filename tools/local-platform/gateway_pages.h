#pragma once

#include "tools/local-platform/payment_orders.h"
#include "tools/local-platform/route_table.h"

namespace platform_demo {

// Stand-ins for the payment gateways' web checkouts, under /pages/: each
// gateway's script (Razorpay's checkout and Cashfree's web SDK, as the app's
// checkout page uses them), Cashfree's hosted payment page, and the result
// route their buttons post to, which marks the order paid or failed in the
// order book, so the status endpoint reports the outcome. Pay, Fail and
// Close on either gateway; a Cashfree page returns to the app's return
// address in each case, as the real one does.
class GatewayPages {
public:
    explicit GatewayPages(PaymentOrders& orders) : m_orders(orders) {}

    void addRoutes(RouteTable& routes);

private:
    PaymentOrders& m_orders;
};

} // namespace platform_demo
