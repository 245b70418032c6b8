#pragma once

#include <QString>

namespace settings {

// The roots a test or a developer may point at a local server when starting the
// program: LINDMAR_API_ROOT, LINDMAR_TEST_PASS_API_ROOT, LINDMAR_DATABASE_ROOT,
// LINDMAR_IDENTITY_TOOLKIT_ROOT and LINDMAR_SECURE_TOKEN_ROOT in the environment
// replace the built-in values. The API root alias follows an overridden API
// root, since it names the app's own root.
[[nodiscard]] QString apiRoot();
[[nodiscard]] QString apiRootAlias();
[[nodiscard]] QString testPassApiRoot();
[[nodiscard]] QString databaseRoot();
// The Firebase custom-token sign-in and token refresh services.
[[nodiscard]] QString identityToolkitRoot();
[[nodiscard]] QString secureTokenRoot();
// The network-time server ("host" or "host:port"); LINDMAR_NTP_SERVER
// replaces it, so the local platform's server can stand in.
[[nodiscard]] QString ntpServer();
// The video details' challenge page; LINDMAR_CHALLENGE_PAGE_URL replaces it,
// so the local platform's page can stand in.
[[nodiscard]] QString challengePageUrl();
// The payment gateways' checkout scripts; LINDMAR_RAZORPAY_CHECKOUT_SCRIPT_URL
// and LINDMAR_CASHFREE_CHECKOUT_SCRIPT_URL replace them, so the local
// platform's stand-in gateways can take the payments.
[[nodiscard]] QString razorpayCheckoutScriptUrl();
[[nodiscard]] QString cashfreeCheckoutScriptUrl();
// The timeshift streams' embed player page; LINDMAR_LIVE_EMBED_PLAYER_URL
// replaces it, so the local platform's page can stand in.
[[nodiscard]] QString liveEmbedPlayerUrl();

// The video platform's IFrame API and the hosted meeting page;
// LINDMAR_EMBEDDED_PLAYER_API_URL and LINDMAR_MEETING_WEB_PAGE_URL replace
// them, so the local platform's stand-ins can serve them.
[[nodiscard]] QString embeddedPlayerApiUrl();
[[nodiscard]] QString meetingWebPageUrl();

} // namespace settings
