#include "tests/app/api/endpoints/commerce/commerce_fixture.h"

#include "app/helpers/payment_helper.h"
#include "app/models/configuration/configuration_model.h"

#include <optional>
#include <vector>

namespace {

using ts::FakeReply;

ConfigurationModel razorpayKeyConfiguration(std::optional<QString> key)
{
    ConfigurationModel configuration;
    configuration.basicRemoteConfig.RAZORPAY_KEY = std::move(key);
    return configuration;
}

} // namespace

TEST_F(CommerceTest, TheRazorpayKeyIsTheConfiguredOneUnlessBlankElseTheBuilds)
{
    const QString buildKey = FlavorConfig::instance().razorPayApi.value_or(QString());
    ASSERT_FALSE(buildKey.isEmpty());
    EXPECT_EQ(PaymentHelper::getRazorpayKey(), buildKey) << "nothing cached";

    const std::vector<std::pair<std::optional<QString>, QString>> cases = {
        {std::nullopt, buildKey},
        {QString(), buildKey},
        {QStringLiteral("   "), buildKey},
        {QStringLiteral("rzp_live_Institute0000001"), QStringLiteral("rzp_live_Institute0000001")},
        // Only the blank test trims.
        {QStringLiteral(" rzp_live_Institute0000001 "), QStringLiteral(" rzp_live_Institute0000001 ")},
    };
    for (const auto& [key, expected] : cases) {
        SCOPED_TRACE(key.value_or(QStringLiteral("<absent>")).toStdString());
        // The cached copy, as a start before the configuration loads finds it.
        FlavorConfig::instance().remoteAppConfig.reset();
        (void)LocalRepo().setConfiguration(razorpayKeyConfiguration(key));
        EXPECT_EQ(PaymentHelper::getRazorpayKey(), expected);
    }

    FlavorConfig::instance().remoteAppConfig.reset();
    (void)LocalRepo::writeText(local_repo_keys::kConfiguration, QStringLiteral("{not json"));
    EXPECT_EQ(PaymentHelper::getRazorpayKey(), buildKey) << "an unreadable cached copy";
}

TEST_F(CommerceTest, AFailedPaymentsOrderIsCancelledAndItsFailuresStaySilent)
{
    const QByteArray target = "/api/payments/orders/order_9/cancel";
    const std::pair<const char*, FakeReply> replies[] = {
        {"cancelled", FakeReply::json({{"status", 200}, {"message", "Order cancelled"}})},
        {"refused", FakeReply::json({{"message", "Already paid"}}, 409)},
        {"server error", FakeReply::json({{"message", "Server is busy"}}, 500)},
        {"dropped", FakeReply::drop()},
        {"of the wrong kinds", FakeReply::json({{"status", "200"}})},
    };
    for (const auto& [name, reply] : replies) {
        SCOPED_TRACE(name);
        server.onPrefix("PUT", "/api/payments/orders/", reply);
        server.clearRequests();
        EXPECT_NO_THROW(ts::runTask(PaymentHelper::cancelOrdersWithFailedPayment(QStringLiteral("order_9"))));
        // Whether a dropped request goes again is the transport's rule.
        if (reply.kind == FakeReply::Kind::Drop)
            ASSERT_GE(server.requestCount(), 1);
        else
            ASSERT_EQ(server.requestCount(), 1);
        EXPECT_EQ(server.requests().front().method, "PUT");
        EXPECT_EQ(server.requests().front().target, target);
    }
}
