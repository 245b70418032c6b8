#include "app/blocs/payment/payment_bloc.h"

#include "app/models/accounts/sign_in_data.h"
#include "app/models/accounts/user_profile.h"
#include "app/models/configuration/configuration_model.h"
#include "tests/app/api/api_fixture.h"
#include "tests/app/blocs/purchase_samples.h"
#include "tests/app/blocs/states_after.h"
#include "tests/app/models/accounts/account_samples.h"
#include "tests/app/models/courses/course_samples.h"

#include <QStringList>

#include <chrono>
#include <type_traits>
#include <vector>

namespace {

using samples::bareCoursePurchase;
using samples::fullCoursePurchase;
using ts::FakeReply;
using namespace std::chrono_literals;

const QString kPaymentPurchasePath = QStringLiteral("/api/post/purchaseapiv5");
const QString kPaymentAddressPath = QStringLiteral("/api/post/savepaymentaddressdetails");
const QString kPaymentOrderPath = QStringLiteral("/api/post/createorderv2");
const QString kPaymentSubscriptionPath = QStringLiteral("/api/post/createSubscriptionForPayment");
const QString kPaymentFreePurchasePath = QStringLiteral("/api/post/add_free_purchase");
const QString kPaymentCouponPath = QStringLiteral("/api/get/discount_coupon");
const QString kPaymentFreePurchaseFailed = QStringLiteral("PaymentError: Transaction failed, Please try again");

// States compare by kind alone, so the tables compare these texts, which
// show the payload a screen reads.
QString paymentStateText(const PaymentState& state)
{
    return std::visit(
        [](const auto& value) -> QString {
            using S = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<S, PaymentInitial>)
                return QStringLiteral("PaymentInitial");
            else if constexpr (std::is_same_v<S, Processing>)
                return QStringLiteral("Processing");
            else if constexpr (std::is_same_v<S, PurchaseCreated>)
                return QStringLiteral("PurchaseCreated");
            else if constexpr (std::is_same_v<S, PaymentAddressSaved>)
                return QStringLiteral("PaymentAddressSaved: ") + QString::number(value.response.data);
            else if constexpr (std::is_same_v<S, IndividualOrderCreated>)
                return QStringLiteral("IndividualOrderCreated: ") + value.order.orderId.value_or(QStringLiteral("-")) +
                       u' ' + paymentGatewayName(value.order.gateway) + u' ' +
                       value.addressId.value_or(QStringLiteral("-"));
            else if constexpr (std::is_same_v<S, PaymentSuccess>)
                return QStringLiteral("PaymentSuccess");
            else if constexpr (std::is_same_v<S, PaymentError>)
                return QStringLiteral("PaymentError: ") + value.message;
            else if constexpr (std::is_same_v<S, DiscountApplied>)
                return QStringLiteral("DiscountApplied: ") + value.coupon.couponCode.template get<QString>();
            else if constexpr (std::is_same_v<S, DiscountFailed>)
                return QStringLiteral("DiscountFailed: ") + value.message;
            else if constexpr (std::is_same_v<S, DiscountError>)
                return QStringLiteral("DiscountError: ") + value.message;
            else if constexpr (std::is_same_v<S, DiscountEnabled>)
                return QStringLiteral("DiscountEnabled");
            else if constexpr (std::is_same_v<S, CreditsApplied>)
                return QStringLiteral("CreditsApplied: ") + QString::number(value.remainingAmount) + u' ' +
                       QString::number(value.creditsUsed);
            else if constexpr (std::is_same_v<S, InsufficientCredits>)
                return QStringLiteral("InsufficientCredits");
            else
                return QStringLiteral("CreditsRemoved");
        },
        state);
}

// "name=value" of each form field, in the order sent.
QStringList paymentFormOf(const ts::RecordedRequest& request)
{
    QStringList fields;
    for (const ts::FormField& field : request.formFields())
        fields.append(field.name + u'=' + field.text());
    return fields;
}

QStringList paymentQueryOf(const ts::RecordedRequest& request)
{
    QStringList fields;
    for (const auto& [name, value] : request.query)
        fields.append(name + u'=' + value);
    return fields;
}

tk::Json paymentCouponReply()
{
    tk::Json reply = {{"status", "200"}};
    reply["discount"] = samples::couponJson();
    return reply;
}

class PaymentBlocTest : public ApiTest {
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        signIn(QStringLiteral("t0k"), QStringLiteral("41"));
        FlavorConfig::instance().remoteAppConfig.reset();
    }

    // The texts of the states one fresh controller emits for `events`.
    static QStringList statesFor(const std::vector<PaymentEvent>& events, std::size_t count)
    {
        PaymentBloc bloc{NetworkHelper(), LocalRepo()};
        QStringList texts;
        for (const PaymentState& state : ts::statesAfter(bloc, events, count))
            texts.append(paymentStateText(state));
        return texts;
    }

    static void storeCredits(const char* credits)
    {
        (void)LocalRepo().setUserProfileData(UserProfile{.referCredits = QString::fromLatin1(credits)});
    }
};

TEST_F(PaymentBlocTest, EachServerStepEndsInItsOwnStateForEveryKindOfReply)
{
    const PaymentEvent purchase =
        CreatePurchase{.paymentModel = bareCoursePurchase(), .transactionid = QStringLiteral("0")};
    const PaymentEvent address =
        SavePaymentAddressDetails{.address = {{"address", "12 MG Road"}, {"pincode", "411001"}}};
    const PaymentEvent order =
        CreateIndividualOrder{.paymentModel = bareCoursePurchase(), .addressId = QStringLiteral("57")};
    CommonPaymentModel storeItem = bareCoursePurchase();
    storeItem.itemType = PaymentItemType::store;
    const PaymentEvent freeStoreItem = BuyForFree{.paymentModel = storeItem, .address = {{"address", "12 MG Road"}}};
    const PaymentEvent freeCourse = BuyForFree{.paymentModel = bareCoursePurchase()};
    const PaymentEvent coupon = ApplyDiscount{
        .couponCode = QStringLiteral("new10"), .itemType = QStringLiteral("1"), .itemId = QStringLiteral("202")};
    const QString couponRequest =
        QStringLiteral("DiscountError: Request : => {coupon_code: NEW10, user_id: 41, item_type: 1, item_id: 202}\n"
                       " Response : \n =>");
    const FakeReply busy = FakeReply::json({{"message", "Server is busy"}}, 500);

    struct Case {
        const char* name;
        PaymentEvent event;
        QString path;
        FakeReply reply;
        QStringList states;
    };
    const std::vector<Case> cases = {
        {"purchase recorded",
         purchase,
         kPaymentPurchasePath,
         FakeReply::json({{"status", 200}, {"message", "Recorded"}, {"data", 901}}),
         {"Processing", "PurchaseCreated"}},
        {"purchase refused", purchase, kPaymentPurchasePath, busy, {"Processing", "PaymentError: Server is busy"}},
        {"purchase not sent",
         purchase,
         kPaymentPurchasePath,
         FakeReply::drop(),
         {"Processing", "PaymentError: Some error occured"}},
        {"purchase reply of the wrong kinds",
         purchase,
         kPaymentPurchasePath,
         FakeReply::json({{"status", 200}, {"message", "Recorded"}, {"data", "901"}}),
         {"Processing", R"(PaymentError: "data": expected an integer, got a string)"}},

        {"address stored",
         address,
         kPaymentAddressPath,
         FakeReply::json({{"status", 200}, {"message", "Saved"}, {"data", 57}}),
         {"PaymentAddressSaved: 57"}},
        {"address refused in the body",
         address,
         kPaymentAddressPath,
         FakeReply::json({{"status", 400}, {"message", "We do not deliver there"}, {"data", 0}}),
         {"PaymentError: We do not deliver there"}},
        {"address refused", address, kPaymentAddressPath, busy, {"PaymentError: Server is busy"}},
        {"address not sent", address, kPaymentAddressPath, FakeReply::drop(), {"PaymentError: Some error occured"}},
        {"address reply of the wrong kinds",
         address,
         kPaymentAddressPath,
         FakeReply::json({{"status", 200}, {"data", 57}}),
         {R"(PaymentError: "message": missing (expected a string))"}},

        {"order made",
         order,
         kPaymentOrderPath,
         FakeReply::json({{"status", 200}, {"order_id", "order_9"}, {"gateway", "CashFree"}}),
         {"Processing", "IndividualOrderCreated: order_9 cashfree 57"}},
        {"order refused", order, kPaymentOrderPath, busy, {"Processing", "PaymentError: Server is busy"}},
        {"order not sent",
         order,
         kPaymentOrderPath,
         FakeReply::drop(),
         {"Processing", "PaymentError: Some error occured"}},
        {"order reply of the wrong kinds",
         order,
         kPaymentOrderPath,
         FakeReply::json({{"status", "200"}}),
         {"Processing", R"(PaymentError: "status": expected an integer, got a string)"}},

        {"free item claimed",
         freeCourse,
         kPaymentFreePurchasePath,
         FakeReply::json({{"status", 200}, {"message", "ok"}}),
         {"PaymentSuccess"}},
        {"free item refused", freeCourse, kPaymentFreePurchasePath, busy, {kPaymentFreePurchaseFailed}},
        {"free item not sent", freeCourse, kPaymentFreePurchasePath, FakeReply::drop(), {kPaymentFreePurchaseFailed}},
        {"free store item whose address reply is of the wrong kinds",
         freeStoreItem,
         kPaymentAddressPath,
         FakeReply::json({{"status", 200}, {"message", "Saved"}, {"data", "57"}}),
         {kPaymentFreePurchaseFailed}},

        {"coupon accepted",
         coupon,
         kPaymentCouponPath,
         FakeReply::json(paymentCouponReply()),
         {"Processing", "DiscountApplied: NEW10"}},
        {"coupon unknown",
         coupon,
         kPaymentCouponPath,
         FakeReply::json({{"message", "No such coupon"}}, 404),
         {"Processing", "DiscountFailed: Invalid Coupon"}},
        {"coupon check refused", coupon, kPaymentCouponPath, busy, {"Processing", couponRequest + "Server is busy"}},
        {"coupon check not sent",
         coupon,
         kPaymentCouponPath,
         FakeReply::drop(),
         {"Processing", couponRequest + "Some error occured"}},
        {"coupon reply of the wrong kinds",
         coupon,
         kPaymentCouponPath,
         FakeReply::json({{"status", 200}, {"discount", samples::couponJson()}}),
         {"Processing", couponRequest + R"("status": expected a string, got an integer)"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        server.on(test.path == kPaymentCouponPath ? "GET" : "POST", test.path, test.reply);
        // A free store item whose address fails never asks for the purchase.
        server.on("POST", kPaymentFreePurchasePath,
                  test.path == kPaymentFreePurchasePath ? test.reply : FakeReply::drop());
        server.clearRequests();
        EXPECT_EQ(statesFor({test.event}, std::size_t(test.states.size())), test.states);
        // Whether a dropped request goes again is the transport's rule.
        if (test.reply.kind == FakeReply::Kind::Drop)
            EXPECT_FALSE(server.requestsTo(test.path).isEmpty());
        else
            EXPECT_EQ(server.requestsTo(test.path).size(), 1);
        if (test.path == kPaymentAddressPath)
            EXPECT_TRUE(server.requestsTo(kPaymentFreePurchasePath).isEmpty());
    }
}

TEST_F(PaymentBlocTest, ThePendingPurchaseSendsItsFieldsInOrder)
{
    server.on("POST", kPaymentPurchasePath, FakeReply::json({{"status", 200}, {"message", "Recorded"}, {"data", 901}}));
    const struct {
        const char* name;
        CommonPaymentModel model;
        QStringList form;
    } cases[] = {
        {"every choice",
         fullCoursePurchase(),
         {"userid=41", "itemid=202", "transactionid=0", "itemtype=1", "amount=2999", "is_studymaterial_selected=1",
          "is_book_selected=0", "pricing_plan_id=2011", "dorrinvale_teacher_id=T7"}},
        {"no choice",
         bareCoursePurchase(),
         {"userid=41", "itemid=202", "transactionid=0", "itemtype=1", "amount=2999", "is_studymaterial_selected=0",
          "is_book_selected=0", "pricing_plan_id=-1", "dorrinvale_teacher_id="}},
    };
    for (const auto& [name, model, form] : cases) {
        SCOPED_TRACE(name);
        server.clearRequests();
        (void)statesFor({CreatePurchase{.paymentModel = model, .transactionid = QStringLiteral("0")}}, 2);
        ASSERT_EQ(server.requestsTo(kPaymentPurchasePath).size(), 1);
        EXPECT_EQ(paymentFormOf(server.requestsTo(kPaymentPurchasePath).front()), form);
    }
}

// The order goes to the app's own root even while a linked institute's root
// is the current one.
TEST_F(PaymentBlocTest, TheGatewayOrderSendsItsFieldsInOrderToTheAppsOwnRoot)
{
    const FakeReply made = FakeReply::json({{"status", 200}, {"order_id", "order_9"}});
    server.on("POST", kPaymentOrderPath, made);
    server.on("POST", kPaymentSubscriptionPath, made);
    FlavorConfig::instance().baseUrl = server.url(QStringLiteral("tenant/")).toString();

    server.clearRequests();
    (void)statesFor({CreateIndividualOrder{.paymentModel = bareCoursePurchase()}}, 2);
    ASSERT_EQ(server.requestsTo(kPaymentOrderPath).size(), 1);
    EXPECT_EQ(paymentFormOf(server.requestsTo(kPaymentOrderPath).front()),
              (QStringList{"gatewayType=razorpay", "currency=INR", "userid=41", "itemid=202", "itemtype=1",
                           "coupon_code=", "is_studymaterial_selected=0", "is_book_selected=0", "upsell_items=",
                           "installment_no=", "pricing_plan_id=-1", "dorrinvale_teacher_id=", "is_extended=0",
                           "is_testpass_selected=0", "test_pass_mandatory=0"}));

    ConfigurationModel configuration;
    configuration.basicRemoteConfig.PAYMENT_GATEWAY = PaymentGateway::cashfree;
    FlavorConfig::instance().remoteAppConfig = configuration;
    (void)LocalRepo::writeText(local_repo_keys::kTestpassMandatory, QStringLiteral("1"));
    (void)LocalRepo().setDiscountModel(DiscountDataModel::fromJson(samples::couponJson()));
    server.clearRequests();
    (void)statesFor({CreateIndividualOrder{.paymentModel = fullCoursePurchase(), .addressId = QStringLiteral("57")}},
                    2);
    EXPECT_TRUE(server.requestsTo(kPaymentOrderPath).isEmpty());
    ASSERT_EQ(server.requestsTo(kPaymentSubscriptionPath).size(), 1);
    EXPECT_EQ(paymentFormOf(server.requestsTo(kPaymentSubscriptionPath).front()),
              (QStringList{"gatewayType=cashfree", "currency=USD", "refer_credits=40", "userid=41", "itemid=202",
                           "itemtype=1", "coupon_code=NEW10", "address_id=57", "is_studymaterial_selected=1",
                           "is_book_selected=0", "upsell_items=81,82", "installment_no=1,2", "pricing_plan_id=2011",
                           "dorrinvale_teacher_id=T7", "is_extended=1", "is_testpass_selected=1",
                           "test_pass_mandatory=1", "subscription_plan_id=plan_9"}));

    // A stored coupon that does not read back is no coupon.
    (void)LocalRepo::writeText(local_repo_keys::kDiscountModel, QStringLiteral("{not json"));
    server.clearRequests();
    EXPECT_EQ(statesFor({CreateIndividualOrder{.paymentModel = bareCoursePurchase()}}, 2),
              (QStringList{"Processing", "IndividualOrderCreated: order_9 razorpay -"}));
    ASSERT_EQ(server.requestsTo(kPaymentOrderPath).size(), 1);
    EXPECT_EQ(server.requestsTo(kPaymentOrderPath).front().formValue(u"coupon_code"), QString());
}

TEST_F(PaymentBlocTest, TheCouponQueryIsTrimmedInCapitalsAndLeavesOutEmptyPlanAndInstallments)
{
    server.on("GET", kPaymentCouponPath, FakeReply::json(paymentCouponReply()));
    const struct {
        ApplyDiscount event;
        QStringList query;
    } cases[] = {
        {{.couponCode = QStringLiteral("  new10 "), .itemType = QStringLiteral("1"), .itemId = QStringLiteral("202")},
         {"coupon_code=NEW10", "user_id=41", "item_type=1", "item_id=202"}},
        {{.couponCode = QStringLiteral("NEW10"),
          .itemType = QStringLiteral("10"),
          .itemId = QStringLiteral("9201"),
          .pricingPlanId = QStringLiteral("2011"),
          .installmentNo = QStringLiteral("1,2")},
         {"coupon_code=NEW10", "user_id=41", "item_type=10", "item_id=9201", "pricing_plan_id=2011",
          "installment_no=1,2"}},
    };
    for (const auto& [event, query] : cases) {
        (void)LocalRepo().remove(local_repo_keys::kDiscountModel);
        server.clearRequests();
        EXPECT_EQ(statesFor({event}, 2), (QStringList{"Processing", "DiscountApplied: NEW10"}));
        ASSERT_EQ(server.requestsTo(kPaymentCouponPath).size(), 1);
        EXPECT_EQ(paymentQueryOf(server.requestsTo(kPaymentCouponPath).front()), query);
        // The accepted coupon becomes the checkout's.
        const std::optional<DiscountDataModel> stored = LocalRepo().getDiscountModel();
        ASSERT_TRUE(stored);
        EXPECT_EQ(*stored, DiscountDataModel::fromJson(samples::couponJson()));
    }
}

TEST_F(PaymentBlocTest, AFreePurchaseSendsAnAddressOnlyForAStoreItem)
{
    (void)LocalRepo().setUserData(SignInData{.userid = "41", .token = "t0k", .name = "Asha Rao"});
    server.on("POST", kPaymentAddressPath, FakeReply::json({{"status", 200}, {"message", "Saved"}, {"data", 57}}));
    server.on("POST", kPaymentFreePurchasePath, FakeReply::json({{"status", 200}, {"message", "ok"}}));
    const tk::Json address = {{"address", "12 MG Road"}, {"pincode", "411001"}};
    CommonPaymentModel storeItem = bareCoursePurchase();
    storeItem.itemType = PaymentItemType::store;
    CommonPaymentModel withPlan = bareCoursePurchase();
    withPlan.coursePricingPlan = PricingPlan::fromMap({{"id", 2011}});

    const struct {
        const char* name;
        BuyForFree event;
        bool addressSent;
        QStringList form;
    } cases[] = {
        {"a course with an address",
         {.paymentModel = bareCoursePurchase(), .address = address},
         false,
         {"coupon_code=", "pricing_plan_id=-1", "item_type=1", "item_id=202", "address_id="}},
        {"a course with a plan and a coupon",
         {.paymentModel = withPlan, .coupon = DiscountDataModel::fromJson(samples::couponJson())},
         false,
         {"coupon_code=NEW10", "pricing_plan_id=2011", "item_type=1", "item_id=202", "address_id="}},
        {"a store item with an address",
         {.paymentModel = storeItem, .address = address},
         true,
         {"coupon_code=", "pricing_plan_id=-1", "item_type=5", "item_id=202", "address_id=57"}},
        {"a store item without one",
         {.paymentModel = storeItem},
         false,
         {"coupon_code=", "pricing_plan_id=-1", "item_type=5", "item_id=202", "address_id="}},
    };
    for (const auto& [name, event, addressSent, form] : cases) {
        SCOPED_TRACE(name);
        server.clearRequests();
        EXPECT_EQ(statesFor({event}, 1), QStringList{"PaymentSuccess"});
        const QList<ts::RecordedRequest> addresses = server.requestsTo(kPaymentAddressPath);
        ASSERT_EQ(addresses.size(), addressSent ? 1 : 0);
        if (addressSent)
            EXPECT_EQ(addresses.front().json(),
                      tk::Json({{"address", "12 MG Road"}, {"pincode", "411001"}, {"name", "Asha Rao"}}));
        ASSERT_EQ(server.requestsTo(kPaymentFreePurchasePath).size(), 1);
        EXPECT_EQ(paymentFormOf(server.requestsTo(kPaymentFreePurchasePath).front()), form);
    }

    // An address the server does not store stops the purchase.
    server.on("POST", kPaymentAddressPath, FakeReply::json({{"status", 400}, {"message", "No delivery"}, {"data", 0}}));
    server.clearRequests();
    EXPECT_EQ(statesFor({BuyForFree{.paymentModel = storeItem, .address = address}}, 1),
              QStringList{kPaymentFreePurchaseFailed});
    EXPECT_TRUE(server.requestsTo(kPaymentFreePurchasePath).isEmpty());
}

TEST_F(PaymentBlocTest, CreditsKeepTenToPayAndTheSheetsSwitchesAnswerAtOnce)
{
    const struct {
        const char* credits;
        double amount;
        QStringList states;
    } cases[] = {
        // No profile stored: it is fetched, with its balance.
        {nullptr, 100, {"Processing", "CreditsApplied: 60 40"}},
        {"500", 10, {"Processing", "InsufficientCredits"}},
        {"500", 8, {"Processing", "InsufficientCredits"}},
        {"0", 100, {"Processing", "InsufficientCredits"}},
        {"500", 100, {"Processing", "CreditsApplied: 10 90"}},
        {"30", 100, {"Processing", "CreditsApplied: 70 30"}},
        {"12.5", 100, {"Processing", R"(PaymentError: "refer_credits": expected a whole number of credits)"}},
    };
    tk::Json profile = samples::userProfileJson();
    profile["refer_credits"] = "40";
    server.on("GET", "/api/get/get_user_dt", FakeReply::json({{"status", 200}, {"data", tk::Json::array({profile})}}));
    for (const auto& [credits, amount, states] : cases) {
        SCOPED_TRACE(credits ? credits : "no profile");
        if (credits)
            storeCredits(credits);
        EXPECT_EQ(statesFor({ApplyCredits{.amount = amount}}, std::size_t(states.size())), states);
    }
    EXPECT_EQ(statesFor({RemoveCredits{}}, 2), (QStringList{"Processing", "CreditsRemoved"}));
    EXPECT_EQ(statesFor({ShowDiscount{}}, 1), QStringList{"DiscountEnabled"});
    EXPECT_EQ(statesFor({CreateCartOrder{}}, 1), QStringList{"PaymentError: A cart cannot be checked out"});
    // Only the missing profile was asked for.
    EXPECT_EQ(server.requestCount(), 1);
}

// A coupon check still waiting does not hold up a credits change sent after
// it; the second Processing equals the first and is dropped.
TEST_F(PaymentBlocTest, ACouponCheckAndACreditsChangeRunAtOnce)
{
    storeCredits("30");
    server.on("GET", kPaymentCouponPath, FakeReply::json(paymentCouponReply()).delayedBy(300ms));
    EXPECT_EQ(statesFor({ApplyDiscount{.couponCode = QStringLiteral("NEW10"),
                                       .itemType = QStringLiteral("1"),
                                       .itemId = QStringLiteral("202")},
                         ApplyCredits{.amount = 100}},
                        3),
              (QStringList{"Processing", "CreditsApplied: 70 30", "DiscountApplied: NEW10"}));
}

TEST_F(PaymentBlocTest, ACouponChosenOnTheItemsPageIsAppliedOnceAndRemoved)
{
    server.on("GET", kPaymentCouponPath, FakeReply::json(paymentCouponReply()));
    DiscountDataModel chosen = DiscountDataModel::fromJson(samples::couponJson());
    chosen.couponCode = "new10";
    (void)LocalRepo().setAppliedCoupon(QStringLiteral("202"), chosen);
    const CheckPreAppliedCoupons check{.itemType = QStringLiteral("1"),
                                       .itemId = QStringLiteral("202"),
                                       .pricingPlanId = QStringLiteral("2011"),
                                       .installmentNo = QString()};

    EXPECT_EQ(statesFor({check}, 2), (QStringList{"Processing", "DiscountApplied: NEW10"}));
    ASSERT_EQ(server.requestsTo(kPaymentCouponPath).size(), 1);
    EXPECT_EQ(paymentQueryOf(server.requestsTo(kPaymentCouponPath).front()),
              (QStringList{"coupon_code=NEW10", "user_id=41", "item_type=1", "item_id=202", "pricing_plan_id=2011"}));
    EXPECT_FALSE(LocalRepo().getAppliedCoupon(QStringLiteral("202")));
    EXPECT_TRUE(LocalRepo().getDiscountModel());

    // Nothing stored, or only for another item: no request and no state.
    (void)LocalRepo().setAppliedCoupon(QStringLiteral("203"), chosen);
    EXPECT_EQ(statesFor({check, check}, 0), QStringList());
    EXPECT_EQ(server.requestsTo(kPaymentCouponPath).size(), 1);
    EXPECT_TRUE(LocalRepo().getAppliedCoupon(QStringLiteral("203")));

    // One that does not read back is none.
    (void)LocalRepo::writeText(local_repo_keys::appliedCoupon(QStringLiteral("202")), QStringLiteral("{not json"));
    EXPECT_EQ(statesFor({check}, 0), QStringList());
    EXPECT_EQ(server.requestsTo(kPaymentCouponPath).size(), 1);
}

} // namespace
