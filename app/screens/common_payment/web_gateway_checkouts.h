#pragma once

// Installs the gateways' web checkouts (the web library's checkout view) as
// the components the checkout screen opens.
void installWebGatewayCheckouts();
