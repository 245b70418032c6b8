#include "config/runtime_settings.h"

#include "config/build_settings.h"

namespace settings {
namespace {

QString fromEnvironment(const char* name, std::string_view fallback)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? QString::fromUtf8(fallback.data(), qsizetype(fallback.size())) : value;
}

} // namespace

QString apiRoot()
{
    return fromEnvironment("LINDMAR_API_ROOT", kApiRoot);
}

QString apiRootAlias()
{
    return fromEnvironment("LINDMAR_API_ROOT", kApiRootAlias);
}

QString testPassApiRoot()
{
    return fromEnvironment("LINDMAR_TEST_PASS_API_ROOT", kTestPassApiRoot);
}

QString databaseRoot()
{
    return fromEnvironment("LINDMAR_DATABASE_ROOT", kFirebaseDatabaseUrl);
}

QString identityToolkitRoot()
{
    return fromEnvironment("LINDMAR_IDENTITY_TOOLKIT_ROOT", kFirebaseIdentityToolkitRoot);
}

QString secureTokenRoot()
{
    return fromEnvironment("LINDMAR_SECURE_TOKEN_ROOT", kFirebaseSecureTokenRoot);
}

QString ntpServer()
{
    return fromEnvironment("LINDMAR_NTP_SERVER", kNtpServer);
}

QString challengePageUrl()
{
    return fromEnvironment("LINDMAR_CHALLENGE_PAGE_URL", kChallengePageUrl);
}

QString razorpayCheckoutScriptUrl()
{
    return fromEnvironment("LINDMAR_RAZORPAY_CHECKOUT_SCRIPT_URL", kRazorpayCheckoutScriptUrl);
}

QString cashfreeCheckoutScriptUrl()
{
    return fromEnvironment("LINDMAR_CASHFREE_CHECKOUT_SCRIPT_URL", kCashfreeCheckoutScriptUrl);
}

QString liveEmbedPlayerUrl()
{
    return fromEnvironment("LINDMAR_LIVE_EMBED_PLAYER_URL", kLiveEmbedPlayerUrl);
}

QString embeddedPlayerApiUrl()
{
    return fromEnvironment("LINDMAR_EMBEDDED_PLAYER_API_URL", kEmbeddedPlayerApiUrl);
}

QString meetingWebPageUrl()
{
    return fromEnvironment("LINDMAR_MEETING_WEB_PAGE_URL", kMeetingWebPageUrl);
}

} // namespace settings
