// The checkout screen on stand-in gateway components and the loopback API:
// what it asks the server, what it hands each gateway, and where each
// gateway result and order state leads.

#include "app/config/screen_factories.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/models/configuration/configuration_model.h"
#include "app/screens/common_payment/common_payment.h"
#include "app/screens/payment_success/post_payment_screens.h"
#include "platform/payments/fake_checkouts.h"
#include "tests/app/api/api_fixture.h"
#include "tests/support/wait.h"
#include "tests/support/widget_lookup.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/navigation/route.h"
#include "toolkit/time/animation.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <memory>

namespace {

using namespace std::chrono_literals;
using payments::RazorpayCheckout;
using ts::FakeReply;
using Result = RazorpayCheckout::Result;

const QString kOrderPath = QStringLiteral("/api/post/createorderv2");
const QString kStatusPath = QStringLiteral("/api/payments/orders/order_1/status");
const QString kCancelPath = QStringLiteral("/api/payments/orders/order_1/cancel");
const QString kSubscriptionStatusPath = QStringLiteral("/api/payments/orders/sub_1/status");
const QString kCashfreeStatusPath = QStringLiteral("/api/payments/orders/CF_1/status");
const QString kCashfreeCancelPath = QStringLiteral("/api/payments/orders/CF_1/cancel");
const QString kFailedDialog = QStringLiteral("Oops.. Payment Unsuccessful");
const QString kCoupon = QStringLiteral(
    R"({"id":"4","coupon_code":"NEW10","percent_off":"10","expiry_date":"2030-01-01 00:00:00","coupon_msg":""})");

FakeReply orderStatus(const char* status)
{
    return FakeReply::json(
        {{"status", 200}, {"message", "ok"}, {"data", {{"orderId", "order_1"}, {"status", status}}}});
}

FakeReply razorpayOrder()
{
    return FakeReply::json({{"status", 200}, {"order_id", "order_1"}, {"gateway", "razorpay"}});
}

FakeReply cashfreeOrder(const char* orderId = "CF_1", const char* session = "session_1")
{
    return FakeReply::json(
        {{"status", 200}, {"order_id", orderId}, {"gateway", "CashFree"}, {"payment_session_id", session}});
}

CommonPaymentModel coursePurchase()
{
    CommonPaymentModel model;
    model.itemId = QStringLiteral("202");
    model.itemType = PaymentItemType::course;
    model.title = QStringLiteral("Physics");
    model.amount = QStringLiteral("499");
    return model;
}

CommonPaymentModel subscriptionPurchase()
{
    CommonPaymentModel model = coursePurchase();
    model.subscriptionPlan = SubscriptionPlan{.rzpPlanId = QStringLiteral("plan_9")};
    return model;
}

class CommonPaymentTest : public ApiTest {
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        FlavorConfig& config = FlavorConfig::instance();
        config.remoteAppConfig.reset();
        config.alternateBaseUrl.reset();
        config.appTitle = QStringLiteral("Lindmar");
        config.razorPayApi = QStringLiteral("rzp_live_TESTKEY0000000");
        tk::setAnimationsEnabled(false);
        m_factories = ScreenFactories::shared().factories();
        addPostPaymentScreens(ScreenFactories::shared());
        ScreenFactories::shared().add(ScreenId::Home, [](const ScreenRequest&) {
            auto* home = new QWidget;
            home->setObjectName(QStringLiteral("Home"));
            return home;
        });
        signIn(QStringLiteral("token"), QStringLiteral("7"));
        SignInData user;
        user.userid = QStringLiteral("7");
        user.email = QStringLiteral("aarav@example.com");
        user.phone = QStringLiteral("9800000001");
        user.state = QStringLiteral("Kerala");
        (void)LocalRepo().setUserData(user);
        (void)LocalRepo::writeText(local_repo_keys::kDiscountModel, kCoupon);
        (void)LocalRepo::writeText(local_repo_keys::kCart, QStringLiteral("{}"));

        server.on("POST", QStringLiteral("/api/post/purchaseapiv5"),
                  FakeReply::json({{"status", 200}, {"message", "ok"}, {"data", 1}}));
        server.on("POST", QStringLiteral("/api/post/savepaymentaddressdetails"),
                  FakeReply::json({{"status", 200}, {"message", "ok"}, {"data", 55}}));
        server.on("POST", kOrderPath, razorpayOrder());
        server.on("POST", QStringLiteral("/api/post/createSubscriptionForPayment"),
                  FakeReply::json({{"status", 200}, {"subscription_id", "sub_1"}, {"gateway", "razorpay"}}));
        server.on("POST", QStringLiteral("/api/post/add_free_purchase"),
                  FakeReply::json({{"status", 200}, {"message", "ok"}}));
        for (const QString& cancel : {kCancelPath, kCashfreeCancelPath})
            server.on("PUT", cancel, FakeReply::json({{"status", 200}, {"message", "cancelled"}}));

        m_window = std::make_unique<QWidget>();
        m_window->resize(480, 720);
        navigator = new tk::Navigator;
        (new QVBoxLayout(m_window.get()))->addWidget(navigator);
        auto* sheet = new QWidget;
        sheet->setObjectName(QStringLiteral("SheetPage"));
        (void)navigator->push(tk::pageRoute(sheet));
        m_window->show();
    }

    void TearDown() override
    {
        m_window.reset();
        ScreenFactories::shared().restore(m_factories);
        FlavorConfig::instance().alternateBaseUrl.reset();
        ApiTest::TearDown();
    }

    CommonPayment* open(CommonPayment::Properties properties)
    {
        auto* screen = new CommonPayment(std::move(properties));
        (void)navigator->push(tk::pageRoute(screen));
        return screen;
    }

    // Opens the checkout of `model` and waits for its Razorpay checkout.
    [[nodiscard]] bool openRazorpay(CommonPaymentModel model = coursePurchase())
    {
        open({.paymentModel = std::move(model)});
        return ts::waitFor([&] { return gateways.razorpayOptions.size() == 1; });
    }

    [[nodiscard]] bool openCashfree()
    {
        server.on("POST", kOrderPath, cashfreeOrder());
        open({.paymentModel = coursePurchase()});
        return ts::waitFor([&] { return gateways.cashfreeSessions.size() == 1; });
    }

    [[nodiscard]] QStringList routeNames() const
    {
        QStringList names;
        for (const tk::Route* route : navigator->routes())
            names.append(route->content()->objectName());
        return names;
    }

    [[nodiscard]] qsizetype requests(const QString& path) const { return server.requestsTo(path).size(); }
    [[nodiscard]] bool shows(const QString& text) const
    {
        return ts::waitFor([&] { return ts::findWidget<QWidget>(m_window.get(), text) != nullptr; });
    }
    [[nodiscard]] static bool stored(const QString& key) { return !LocalRepo::readText(key).isEmpty(); }
    // Lets every request and turn already due run.
    static void settle()
    {
        (void)ts::waitFor([] { return false; }, 100ms);
    }

    payments::FakeCheckouts gateways;
    tk::Navigator* navigator = nullptr;

private:
    std::unique_ptr<QWidget> m_window;
    decltype(ScreenFactories::shared().factories()) m_factories;
};

// Each Razorpay result and the order state the server then reports.
struct RazorpayRoad {
    const char* name;
    Result result;
    // The status reply, none when no status is served.
    std::optional<FakeReply> status;
    bool telegram;
    // Where the purchase ends: "Home", "dialog" (the Telegram dialog over
    // the checkout) or "failed" (the sheet under the failure dialog).
    const char* end;
    bool cancels;
};

class CommonPaymentRazorpayRoads : public CommonPaymentTest, public ::testing::WithParamInterface<RazorpayRoad> {};

TEST_P(CommonPaymentRazorpayRoads, EndWhereTheServersOrderStateLeads)
{
    const RazorpayRoad& road = GetParam();
    if (road.status)
        server.on("GET", kStatusPath, *road.status);
    CommonPaymentModel model = coursePurchase();
    model.showTelegramDialog = road.telegram;
    ASSERT_TRUE(openRazorpay(model));
    gateways.reportRazorpay(road.result);
    // A late result changes nothing.
    gateways.reportRazorpay(Result::success);

    const QString end = QString::fromLatin1(road.end);
    if (end == u"Home") {
        EXPECT_TRUE(ts::waitFor([&] { return routeNames() == QStringList{QStringLiteral("Home")}; }))
            << routeNames().join(u',').toStdString();
    } else if (end == u"dialog") {
        EXPECT_TRUE(shows(QStringLiteral("Generating telegram link...")));
        EXPECT_TRUE(routeNames().contains(QStringLiteral("CommonPayment")));
    } else {
        EXPECT_TRUE(shows(kFailedDialog));
        EXPECT_EQ(routeNames().first(), u"SheetPage");
        EXPECT_FALSE(routeNames().contains(QStringLiteral("CommonPayment")));
    }
    // The cancel is sent without waiting for it: it may land after the
    // dialog.
    if (road.cancels) {
        EXPECT_TRUE(ts::waitFor([&] { return requests(kCancelPath) == 1; }));
    }
    settle();
    EXPECT_EQ(requests(kCancelPath), road.cancels ? 1 : 0);
    EXPECT_FALSE(stored(local_repo_keys::kDiscountModel));
    // The cart slot goes only once a payment is in.
    EXPECT_EQ(stored(local_repo_keys::kCart), end == u"failed");
}

INSTANTIATE_TEST_SUITE_P(
    Roads, CommonPaymentRazorpayRoads,
    ::testing::Values(
        RazorpayRoad{"PaidWithTelegram", Result::success, orderStatus("PROCESSED"), true, "dialog", false},
        RazorpayRoad{"ProcessingGoesHome", Result::success, orderStatus("processing"), false, "Home", false},
        RazorpayRoad{"SuccessButFailed", Result::success, orderStatus("FAILED"), false, "failed", true},
        RazorpayRoad{"SuccessButCancelled", Result::success, orderStatus("CANCELLED"), false, "failed", true},
        RazorpayRoad{"MalformedStatus", Result::success, FakeReply::json({{"status", "ok"}}), false, "failed", true},
        RazorpayRoad{"StatusServerError", Result::success, FakeReply::json({{"message", "down"}}, 500), false, "failed",
                     true},
        RazorpayRoad{"GatewayError", Result::error, std::nullopt, false, "failed", true},
        RazorpayRoad{"ExternalWallet", Result::externalWallet, std::nullopt, false, "failed", false}),
    [](const ::testing::TestParamInfo<RazorpayRoad>& info) { return std::string(info.param.name); });

TEST_F(CommonPaymentTest, RazorpayOpensWithTheOptionsAndNotesInOrder)
{
    FlavorConfig::instance().alternateBaseUrl = QStringLiteral("https://linked.example/api/");
    ASSERT_TRUE(openRazorpay());
    EXPECT_EQ(gateways.razorpayOptions.front(),
              R"({"order_id":"order_1","key":"rzp_live_TESTKEY0000000","name":"Lindmar",)"
              R"("description":"Buying a Course : Physics&&state=Kerala","currency":"INR","amount":"499",)"
              R"("prefill":{"contact":"9800000001","email":"aarav@example.com"},"payment_capture":1,)"
              R"("notes":{"address_id":"","base_url":"https://linked.example/api/","user_id":"7","item_type":"1",)"
              R"("item_id":"202","amount":"499","is_studymaterial_selected":"0","is_book_selected":"0",)"
              R"("upsell_items":"","installment_no":"","pricing_plan_id":"-1","coupon_code":"NEW10",)"
              R"("is_testpass_selected":"0","test_pass_mandatory":"0"}})");
    // Nothing but the gateway's result has been acted on yet.
    settle();
    EXPECT_EQ(requests(kStatusPath), 0);
    EXPECT_TRUE(stored(local_repo_keys::kDiscountModel));
}

TEST_F(CommonPaymentTest, ASubscriptionOpensWithItsSubscriptionAndItsSuccessIsAskedOfTheServer)
{
    server.on("GET", kSubscriptionStatusPath, orderStatus("PROCESSED"));
    ASSERT_TRUE(openRazorpay(subscriptionPurchase()));
    const nlohmann::ordered_json options =
        nlohmann::ordered_json::parse(gateways.razorpayOptions.front().toStdString());
    EXPECT_FALSE(options.contains("order_id"));
    EXPECT_EQ(options["subscription_id"], "sub_1");
    EXPECT_EQ(options["notes"]["subscription_id"], "sub_1");
    EXPECT_EQ(options["notes"]["subscription_plan_id"], "plan_9");
    EXPECT_EQ(requests(QStringLiteral("/api/post/createSubscriptionForPayment")), 1);

    gateways.reportRazorpay(Result::success);
    EXPECT_TRUE(ts::waitFor([&] { return routeNames() == QStringList{QStringLiteral("Home")}; }));
    EXPECT_EQ(requests(kSubscriptionStatusPath), 1);
}

// A subscription's success as the page reports it, and what the server then
// says of it: only a paid one runs the success steps.
struct SubscriptionRoad {
    const char* name;
    FakeReply status;
    // "failed" (the sheet under the failure dialog) or "confirming" (Home
    // with the being-confirmed message).
    const char* end;
    qsizetype asks;
};

class CommonPaymentSubscriptionRoads : public CommonPaymentTest,
                                       public ::testing::WithParamInterface<SubscriptionRoad> {};

TEST_P(CommonPaymentSubscriptionRoads, AForgedSuccessIsNeverTakenAsPaid)
{
    const SubscriptionRoad& road = GetParam();
    server.on("GET", kSubscriptionStatusPath, road.status);
    CommonPaymentModel model = subscriptionPurchase();
    model.showTelegramDialog = true;
    ASSERT_TRUE(openRazorpay(model));
    gateways.reportRazorpay(Result::success);
    for (qsizetype asked = 1; asked < road.asks; ++asked) {
        ASSERT_TRUE(ts::waitFor([&] { return requests(kSubscriptionStatusPath) == asked; }));
        ASSERT_TRUE(ts::waitFor([&] { return clock.pendingTimersDueWithin(2000ms) > 0; }));
        clock.advance(2000ms);
    }
    if (QString::fromLatin1(road.end) == u"failed") {
        EXPECT_TRUE(shows(kFailedDialog));
        EXPECT_EQ(routeNames().first(), u"SheetPage");
    } else {
        EXPECT_TRUE(ts::waitFor([&] { return routeNames() == QStringList{QStringLiteral("Home")}; }));
        EXPECT_TRUE(
            shows(QStringLiteral("Your payment is being confirmed. The purchase will show in your account shortly.")));
    }
    settle();
    EXPECT_EQ(requests(kSubscriptionStatusPath), road.asks);
    EXPECT_FALSE(ts::findWidget<QWidget>(navigator->window(), QStringLiteral("Generating telegram link...")));
    EXPECT_TRUE(stored(local_repo_keys::kCart)) << "the success steps ran";
}

INSTANTIATE_TEST_SUITE_P(
    Roads, CommonPaymentSubscriptionRoads,
    ::testing::Values(SubscriptionRoad{"Failed", orderStatus("FAILED"), "failed", 1},
                      SubscriptionRoad{"Pending", orderStatus("PENDING"), "confirming", 4},
                      SubscriptionRoad{"NoStatusKept", FakeReply::json({{"message", "No such order"}}, 404),
                                       "confirming", 1}),
    [](const ::testing::TestParamInfo<SubscriptionRoad>& info) { return std::string(info.param.name); });

TEST_F(CommonPaymentTest, AStorePurchaseSavesItsAddressAndABookWithoutOneGoesStraightToTheOrder)
{
    CommonPaymentModel store = coursePurchase();
    store.itemType = PaymentItemType::store;
    open({.paymentModel = store,
          .storeNotes = {{QStringLiteral("name"), QStringLiteral("Aarav")},
                         {QStringLiteral("pincode"), QStringLiteral("682001")}}});
    ASSERT_TRUE(ts::waitFor([&] { return gateways.razorpayOptions.size() == 1; }));
    const QList<ts::RecordedRequest> saved = server.requestsTo(u"/api/post/savepaymentaddressdetails");
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(nlohmann::ordered_json::parse(saved.front().body.toStdString())["pincode"], "682001");
    EXPECT_EQ(server.requestsTo(kOrderPath).front().formValue(u"address_id"), QStringLiteral("55"));
    EXPECT_EQ(nlohmann::ordered_json::parse(gateways.razorpayOptions.front().toStdString())["notes"]["address_id"],
              "55");

    gateways.reportRazorpay(Result::error);
    ASSERT_TRUE(shows(kFailedDialog));
    CommonPaymentModel book = coursePurchase();
    book.isBookSelected = true;
    open({.paymentModel = book, .storeNotes = {{QStringLiteral("name"), QStringLiteral("Aarav")}}});
    ASSERT_TRUE(ts::waitFor([&] { return gateways.razorpayOptions.size() == 2; }));
    EXPECT_EQ(requests(QStringLiteral("/api/post/savepaymentaddressdetails")), 2);
    EXPECT_EQ(server.requestsTo(kOrderPath).back().formValue(u"address_id"), QStringLiteral("55"));

    // A book without an address goes straight to the order.
    gateways.reportRazorpay(Result::error);
    ASSERT_TRUE(ts::waitFor([&] { return !routeNames().contains(QStringLiteral("CommonPayment")); }));
    open({.paymentModel = book});
    ASSERT_TRUE(ts::waitFor([&] { return gateways.razorpayOptions.size() == 3; }));
    EXPECT_EQ(requests(QStringLiteral("/api/post/savepaymentaddressdetails")), 2);
    EXPECT_FALSE(server.requestsTo(kOrderPath).back().formValue(u"address_id").has_value());
}

TEST_F(CommonPaymentTest, APaymentTheServerStillHasPendingIsAskedAboutAgainThenLeftUncancelled)
{
    server.on("GET", kStatusPath, FakeReply::json({{"status", 200}, {"message", "ok"}}));
    ASSERT_TRUE(openRazorpay());
    gateways.reportRazorpay(Result::success);
    for (qsizetype asked = 1; asked < 4; ++asked) {
        ASSERT_TRUE(ts::waitFor([&] { return requests(kStatusPath) == asked; }));
        ASSERT_TRUE(ts::waitFor([&] { return clock.pendingTimersDueWithin(2000ms) > 0; }));
        clock.advance(2000ms);
    }
    EXPECT_TRUE(ts::waitFor([&] { return routeNames() == QStringList{QStringLiteral("Home")}; }));
    EXPECT_TRUE(
        shows(QStringLiteral("Your payment is being confirmed. The purchase will show in your account shortly.")));
    EXPECT_EQ(requests(kStatusPath), 4);
    EXPECT_EQ(requests(kCancelPath), 0);
    EXPECT_FALSE(ts::findWidget<QWidget>(navigator->window(), kFailedDialog));
}

TEST_F(CommonPaymentTest, AServerThatDoesNotAnswerIsSaidSoAndThePaymentIsLeftBeingConfirmed)
{
    server.on("GET", kStatusPath, FakeReply::noAnswer());
    ASSERT_TRUE(openRazorpay());
    gateways.reportRazorpay(Result::success);
    const auto confirming = [&] {
        const auto* label = navigator->window()->findChild<QLabel*>(QStringLiteral("checkoutConfirming"));
        return label && label->isVisible() ? label->text() : QString();
    };
    EXPECT_TRUE(ts::waitFor([&] { return confirming() == u"Confirming your payment…"; }));
    ASSERT_TRUE(ts::waitFor([&] { return requests(kStatusPath) == 1; }));
    ASSERT_TRUE(ts::waitFor([&] { return clock.pendingTimersDueWithin(4000ms) > 0; }));
    clock.advance(4000ms);
    EXPECT_TRUE(ts::waitFor(
        [&] { return confirming() == u"The server is not answering yet. Your payment is safe; still checking…"; }));
    const auto home = [&] { return routeNames() == QStringList{QStringLiteral("Home")}; };
    for (qsizetype asked = 2; asked <= 4; ++asked) {
        ASSERT_TRUE(ts::waitFor([&] { return clock.pendingTimersDueWithin(2000ms) > 0; }));
        clock.advance(2000ms);
        ASSERT_TRUE(ts::waitFor([&] { return requests(kStatusPath) == asked; }));
        ASSERT_TRUE(ts::waitFor([&] { return clock.pendingTimersDueWithin(4000ms) > 0; }));
        clock.advance(4000ms);
    }
    EXPECT_TRUE(ts::waitFor(home));
    EXPECT_EQ(requests(kStatusPath), 4);
    EXPECT_TRUE(
        shows(QStringLiteral("Your payment is being confirmed. The purchase will show in your account shortly.")));
    EXPECT_EQ(requests(kCancelPath), 0);
    EXPECT_FALSE(ts::findWidget<QWidget>(navigator->window(), kFailedDialog));
}

TEST_F(CommonPaymentTest, ACheckoutThatCannotOpenOrIsLeftEndsOnTheFailureRoad)
{
    gateways.refuseToOpen = true;
    open({.paymentModel = coursePurchase()});
    EXPECT_TRUE(shows(kFailedDialog));
    EXPECT_TRUE(ts::waitFor([&] { return requests(kCancelPath) == 1; }));

    gateways.refuseToOpen = false;
    ASSERT_TRUE(openRazorpay());
    CommonPayment* screen = navigator->window()->findChild<CommonPayment*>();
    ASSERT_TRUE(screen && screen->showsGateway());
    navigator->back();
    EXPECT_TRUE(ts::waitFor([&] { return requests(kCancelPath) == 2; }));
    EXPECT_FALSE(routeNames().contains(QStringLiteral("CommonPayment")));
}

TEST_F(CommonPaymentTest, AFailedServerStepShowsItsMessageAndClosesWithoutAnOrderToCancel)
{
    server.on("POST", kOrderPath, FakeReply::json({{"status", 500}, {"message", "Order service down"}}, 500));
    open({.paymentModel = coursePurchase()});
    EXPECT_TRUE(shows(QStringLiteral("Order service down")));
    EXPECT_EQ(routeNames(), QStringList{QStringLiteral("SheetPage")});
    EXPECT_FALSE(stored(local_repo_keys::kDiscountModel));
    EXPECT_TRUE(gateways.razorpayOptions.isEmpty());
    EXPECT_EQ(requests(kCancelPath), 0);
}

TEST_F(CommonPaymentTest, AFreePurchaseIsClaimedAndAnnounced)
{
    open({.paymentModel = coursePurchase(), .isFree = true});
    EXPECT_TRUE(shows(QStringLiteral("Transaction Successful")));
    EXPECT_EQ(routeNames(), QStringList{QStringLiteral("Home")});
    EXPECT_EQ(requests(QStringLiteral("/api/post/add_free_purchase")), 1);
    EXPECT_EQ(requests(kOrderPath), 0);
    EXPECT_FALSE(stored(local_repo_keys::kDiscountModel));
    EXPECT_FALSE(stored(local_repo_keys::kCart));
}

TEST_F(CommonPaymentTest, CashfreeStartsItsSessionInTheTheme)
{
    ASSERT_TRUE(openCashfree());
    EXPECT_EQ(gateways.cashfreeSessions.front(),
              (payments::CashfreeCheckout::Session{QStringLiteral("PRODUCTION"), QStringLiteral("CF_1"),
                                                   QStringLiteral("session_1")}));
    EXPECT_EQ(gateways.cashfreeThemes.front(),
              (payments::CashfreeCheckout::Theme{QStringLiteral("#FF6B6C"), QStringLiteral("#FFFFFF"),
                                                 QStringLiteral("Manrope"), QStringLiteral("Manrope")}));
    EXPECT_TRUE(gateways.razorpayOptions.isEmpty()) << "the order named Cashfree";
}

// Cashfree's outcomes and the order state its verification reads.
struct CashfreeRoad {
    const char* name;
    // The order id the checkout returns for; none for its failure.
    std::optional<const char*> returnedFor;
    std::optional<FakeReply> status;
    bool paid;
};

class CommonPaymentCashfreeRoads : public CommonPaymentTest, public ::testing::WithParamInterface<CashfreeRoad> {};

TEST_P(CommonPaymentCashfreeRoads, EndPaidOnlyWhenTheServerSaysSo)
{
    const CashfreeRoad& road = GetParam();
    if (road.status)
        server.on("GET", kCashfreeStatusPath, *road.status);
    ASSERT_TRUE(openCashfree());
    if (road.returnedFor)
        gateways.reportCashfreeSuccess(QString::fromLatin1(*road.returnedFor));
    else
        gateways.reportCashfreeFailure();
    if (road.paid) {
        EXPECT_TRUE(shows(QStringLiteral("Transaction Successful")));
        EXPECT_EQ(routeNames(), QStringList{QStringLiteral("Home")});
    } else {
        EXPECT_TRUE(shows(kFailedDialog));
        EXPECT_TRUE(ts::waitFor([&] { return requests(kCashfreeCancelPath) == 1; }));
    }
    settle();
    EXPECT_EQ(requests(kCashfreeCancelPath), road.paid ? 0 : 1);
    EXPECT_FALSE(stored(local_repo_keys::kDiscountModel));
}

INSTANTIATE_TEST_SUITE_P(
    Roads, CommonPaymentCashfreeRoads,
    ::testing::Values(CashfreeRoad{"Processed", "CF_1", orderStatus("PROCESSED"), true},
                      CashfreeRoad{"Processing", "CF_1", orderStatus("PROCESSING"), true},
                      CashfreeRoad{"StillPending", "CF_1", orderStatus("PENDING"), false},
                      CashfreeRoad{"NoData", "CF_1", FakeReply::json({{"status", 200}, {"msg", "none"}}), false},
                      CashfreeRoad{"AnotherOrder", "CF_2", orderStatus("PROCESSED"), false},
                      CashfreeRoad{"Failure", std::nullopt, std::nullopt, false}),
    [](const ::testing::TestParamInfo<CashfreeRoad>& info) { return std::string(info.param.name); });

TEST_F(CommonPaymentTest, ACashfreeOrderWithoutItsIdsClosesWithItsMessageAndCancelsNothing)
{
    struct Case {
        const char* orderId;
        const char* session;
        const char* message;
    };
    for (const Case& c : {Case{"", "session_1", "Order ID is missing"}, Case{"CF_1", "", "Payment ID is missing."}}) {
        SCOPED_TRACE(c.message);
        server.on("POST", kOrderPath, cashfreeOrder(c.orderId, c.session));
        open({.paymentModel = coursePurchase()});
        EXPECT_TRUE(shows(QString::fromUtf8(c.message)));
        EXPECT_TRUE(ts::waitFor([&] { return routeNames() == QStringList{QStringLiteral("SheetPage")}; }));
        EXPECT_TRUE(stored(local_repo_keys::kDiscountModel));
        // The message's time on the fake clock, so the next one shows.
        clock.advance(3s);
    }
    settle();
    EXPECT_TRUE(gateways.cashfreeSessions.isEmpty());
    EXPECT_EQ(requests(kCashfreeCancelPath) + requests(QStringLiteral("/api/payments/orders//cancel")), 0);
}

} // namespace
