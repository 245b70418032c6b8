#include "app/helpers/payment_helper.h"

#include "app/api/custom_response_model.h"
#include "app/api/network_helper.h"
#include "app/config/flavor_config.h"
#include "app/helpers/logging_helper.h"
#include "app/models/configuration/configuration_model.h"
#include "app/storage/local_repo.h"
#include "toolkit/async/uncaught_error.h"

#include <exception>

namespace {

// The configuration's key id, none when it gives none or the cached copy
// does not read: the build's key id still opens the checkout.
std::optional<QString> configuredRazorpayKey()
{
    try {
        const std::optional<ConfigurationModel> configuration = LocalRepo().getConfiguration();
        if (configuration)
            return configuration->basicRemoteConfig.RAZORPAY_KEY;
    } catch (const std::exception& error) {
        dLog(QStringLiteral("Unreadable cached configuration: ") + QString::fromUtf8(error.what()));
    }
    return std::nullopt;
}

} // namespace

QString PaymentHelper::getRazorpayKey()
{
    // Only the blank test trims: a key with blanks around it is used as
    // stored.
    const std::optional<QString> configured = configuredRazorpayKey();
    if (configured && !configured->trimmed().isEmpty())
        return *configured;
    return FlavorConfig::instance().razorPayApi.value_or(QString());
}

QCoro::Task<> PaymentHelper::cancelOrdersWithFailedPayment(QString orderId)
{
    try {
        const NetworkHelper api;
        (void)co_await api.cancelOrder(std::move(orderId));
    } catch (...) {
        dLog(QStringLiteral("Cancelling the order failed: ") +
             QString::fromStdString(tk::describeError(std::current_exception())));
    }
}
