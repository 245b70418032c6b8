#include "app/models/payments/common_payment_model.h"
#include "app/models/payments/discount_data_model.h"
#include "app/models/payments/installment_plan.h"
#include "app/models/payments/payment_gateway.h"
#include "app/models/payments/payment_item_type.h"
#include "app/models/payments/pricing_plan.h"
#include "app/models/payments/subscription_plan.h"
#include "app/models/payments/upsell_item.h"

#include "tests/app/models/courses/course_samples.h"
#include "tests/app/models/format_error_path.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(PricingPlan, KeepsValuesAsSentAndItsJsonIsTheTextOfItsMap)
{
    const tk::Json map = tk::parseJson(QStringLiteral(R"({"id":"1","price":999,"validity":"6","mrp":"1200",)"
                                                      R"("validity_type":"month","price_without_gst":"-1"})"));
    const PricingPlan plan = PricingPlan::fromMap(map);
    EXPECT_EQ(plan.price, tk::Json(999));
    EXPECT_EQ(tk::dumpJson(plan.toMap()), tk::dumpJson(map));
    EXPECT_EQ(plan.toJson(), QString::fromUtf8(tk::dumpJson(map)));
    EXPECT_EQ(PricingPlan::fromMap(plan.toMap()), plan);
    EXPECT_EQ(tk::dumpJson(PricingPlan::fromMap(tk::Json::object()).toMap()),
              R"({"id":null,"price":null,"validity":null,"mrp":null,"validity_type":null,"price_without_gst":null})");
}

TEST(SubscriptionPlan, EveryValueIsATextOrNothing)
{
    const SubscriptionPlan plan = SubscriptionPlan::fromJson({{"id", "2"}, {"rzp_plan_id", "plan_1"}});
    EXPECT_EQ(tk::dumpJson(plan.toJson()), R"({"id":"2","name":null,"mrp":null,"rzp_plan_id":"plan_1",)"
                                           R"("price":null,"validity":null,"validity_type":null,)"
                                           R"("price_without_gst":null})");
    EXPECT_EQ(SubscriptionPlan::fromJson(plan.toJson()), plan);
    EXPECT_EQ(ts::formatErrorPath([] { return SubscriptionPlan::fromJson({{"validity", 30}}); }), "validity");
}

TEST(InstallmentPlan, ThePriceIsARequiredNumberWrittenAsADouble)
{
    const InstallmentPlan plan = InstallmentPlan::fromJson({{"ins_no", 1}, {"ins_price", 750}, {"ins_canselect", 1}});
    EXPECT_EQ(plan.insPrice, 750.0);
    EXPECT_EQ(plan.insNo, tk::Json(1));
    EXPECT_EQ(tk::dumpJson(plan.toJson()), R"({"ins_no":1,"ins_price":750.0,"ins_validity":null,"ins_canselect":1,)"
                                           R"("ins_ispaid":null,"ins_duedate":null,"ins_expirydate":null,)"
                                           R"("currency":null})");
    EXPECT_EQ(InstallmentPlan::fromJson(plan.toJson()), plan);

    const std::vector<std::pair<tk::Json, std::string>> cases = {
        {{{"ins_price", "750"}}, "ins_price"},
        {{{"ins_no", 1}}, "ins_price"},
        {{{"ins_price", 750}, {"currency", 356}}, "currency"},
    };
    for (const auto& [json, path] : cases) {
        EXPECT_EQ(ts::formatErrorPath([&] { return InstallmentPlan::fromJson(json); }), path) << json.dump();
    }
}

TEST(DiscountDataModel, TheExpiryIsADateTimeThatReadsBackAsTheSameInstant)
{
    const DiscountDataModel coupon = DiscountDataModel::fromJson(samples::couponJson());
    EXPECT_EQ(coupon.expiryDate, QDateTime(QDate(2030, 1, 31), QTime(23, 59, 59)));
    EXPECT_EQ(coupon.toJson()["expiry_date"], "2030-01-31T23:59:59.000");
    EXPECT_EQ(DiscountDataModel::fromRawJson(QString::fromUtf8(tk::dumpJson(coupon.toJson()))), coupon);

    tk::Json utc = samples::couponJson();
    utc["expiry_date"] = "2030-01-31T18:29:59+05:30";
    const DiscountDataModel inUtc = DiscountDataModel::fromJson(utc);
    EXPECT_EQ(inUtc.expiryDate, QDateTime(QDate(2030, 1, 31), QTime(12, 59, 59), QTimeZone::utc()));
    EXPECT_EQ(DiscountDataModel::fromJson(inUtc.toJson()).expiryDate, inUtc.expiryDate);
}

TEST(DiscountDataModel, AnAbsentMessageIsEmptyAndAnUnreadableExpiryFails)
{
    tk::Json answer = samples::couponJson();
    answer.erase("coupon_msg");
    EXPECT_EQ(DiscountDataModel::fromJson(answer).couponMsg, QString());
    EXPECT_EQ(DiscountDataModel::fromJson(answer).toJson()["coupon_msg"], "");

    for (const tk::Json& expiry : {tk::Json("soon"), tk::Json(20300131), tk::Json()}) {
        tk::Json coupon = samples::couponJson();
        coupon["expiry_date"] = expiry;
        EXPECT_EQ(ts::formatErrorPath([&] { return DiscountDataModel::fromJson(coupon); }), "expiry_date")
            << expiry.dump();
    }
    EXPECT_EQ(ts::formatErrorPath([] { return DiscountDataModel::fromRawJson(QStringLiteral("[1]")); }), "");
}

TEST(UpsellItem, WritesAll96KeysInOrderAndAbsentOnesAsNull)
{
    const UpsellItem item = UpsellItem::fromJson({{"upsell_id", "81"}, {"price", 99}, {"title", "Mock tests"}});
    const tk::Json written = item.toJson();
    EXPECT_EQ(written.size(), 96u);
    EXPECT_EQ(written.begin().key(), "id");
    EXPECT_EQ((--written.end()).key(), "upsell_id");
    EXPECT_EQ(written["upsell_id"], "81");
    EXPECT_EQ(written["price"], 99);
    EXPECT_TRUE(written["id"].is_null());
    EXPECT_EQ(UpsellItem::fromJson(written), item);
}

// Codes come back from stored and received records; the test pass is only
// ever sent.
TEST(PaymentItemType, ReadsEveryCodeButTheTestPassAndRefusesTheRest)
{
    const std::vector<std::pair<qint64, PaymentItemType>> known = {
        {1, PaymentItemType::course},
        {-1, PaymentItemType::course},
        {2, PaymentItemType::studyMaterial},
        {3, PaymentItemType::testSeries},
        {4, PaymentItemType::dynamicNotes},
        {5, PaymentItemType::store},
        {6, PaymentItemType::googleDriveCourse},
        {7, PaymentItemType::counselling},
        {8, PaymentItemType::workshop},
        {10, PaymentItemType::folderCourse},
        {11, PaymentItemType::linkedCourse},
        {20, PaymentItemType::cart},
    };
    for (const auto& [code, type] : known)
        EXPECT_EQ(paymentItemTypeFromJson(code), type) << code;
    for (const qint64 code : {0, 9, 25, 12, -2}) {
        try {
            (void)paymentItemTypeFromJson(code);
            ADD_FAILURE() << code << " was read";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), "Unknown value: " + std::to_string(code));
        }
    }
    EXPECT_EQ(paymentItemTypeCode(PaymentItemType::testpass), QStringLiteral("25"));
    EXPECT_EQ(paymentItemTypeCode(PaymentItemType::folderCourse), QStringLiteral("10"));
}

TEST(PaymentGateway, OnlyCashfreeInAnyCaseIsCashfree)
{
    const std::vector<std::pair<std::optional<QString>, PaymentGateway>> cases = {
        {QStringLiteral("cashfree"), PaymentGateway::cashfree},
        {QStringLiteral("CashFree"), PaymentGateway::cashfree},
        {QStringLiteral("CASHFREE"), PaymentGateway::cashfree},
        {std::nullopt, PaymentGateway::razorpay},
        {QString(), PaymentGateway::razorpay},
        {QStringLiteral("Razorpay"), PaymentGateway::razorpay},
        {QStringLiteral(" cashfree"), PaymentGateway::razorpay},
        {QStringLiteral("paytm"), PaymentGateway::razorpay},
    };
    for (const auto& [name, gateway] : cases)
        EXPECT_EQ(paymentGatewayFromString(name), gateway) << name.value_or(QStringLiteral("<none>")).toStdString();
}

CommonPaymentModel purchaseRequestSample()
{
    return CommonPaymentModel{.itemId = QStringLiteral("202"),
                              .itemType = PaymentItemType::course,
                              .title = QStringLiteral("JEE Main 2026 — Crash Course"),
                              .amount = QStringLiteral("2999"),
                              .image = QStringLiteral("https://cdn.example.com/202.png"),
                              .kicker = QStringLiteral("2"),
                              .priceWithoutGst = QStringLiteral("2541.53"),
                              .coursePricingPlan = PricingPlan::fromMap({{"id", "2011"}, {"price", "2999"}}),
                              .referCredits = QStringLiteral("40"),
                              .upsellItems = QList<UpsellItem>{UpsellItem::fromJson({{"upsell_id", "81"}})}};
}

TEST(CommonPaymentModel, CopiesReplaceOnlyWhatIsGivenAndTheTestPassStepsSetTheirOwnFlags)
{
    const CommonPaymentModel original = purchaseRequestSample();
    const struct {
        const char* what;
        std::function<CommonPaymentModel()> change;
        std::function<void(CommonPaymentModel&)> expected;
    } cases[] = {
        {"a copy of nothing", [&] { return original.copyWith(); }, [](CommonPaymentModel&) {}},
        {"a new amount", [&] { return original.copyWith(QStringLiteral("2699")); },
         [](CommonPaymentModel& model) { model.amount = QStringLiteral("2699"); }},
        {"a new price before GST", [&] { return original.copyWith(std::nullopt, QStringLiteral("2287.29")); },
         [](CommonPaymentModel& model) { model.priceWithoutGst = QStringLiteral("2287.29"); }},
        {"new credits", [&] { return original.copyWith(std::nullopt, std::nullopt, QStringLiteral("90")); },
         [](CommonPaymentModel& model) { model.referCredits = QStringLiteral("90"); }},
        {"no credits keeps the old ones",
         [&] { return original.copyWith(QStringLiteral("2999"), std::nullopt, std::nullopt); },
         [](CommonPaymentModel&) {}},
        {"a test pass with the item",
         [&] {
             CommonPaymentModel model = original;
             model.addTestpassForGroupedPurchase(199);
             return model;
         },
         [](CommonPaymentModel& model) {
             model.testpassPrice = 199;
             model.isTestpassSelected = true;
         }},
        {"the test pass itself",
         [&] {
             CommonPaymentModel model = original;
             model.addTestpassForDirectPurchase();
             return model;
         },
         [](CommonPaymentModel& model) {
             model.isTestpassSelected = true;
             model.isTestpassDirectPurchase = true;
         }},
    };
    for (const auto& [what, change, expected] : cases) {
        CommonPaymentModel wanted = original;
        expected(wanted);
        EXPECT_EQ(change(), wanted) << what;
    }
}

TEST(CommonPaymentModel, ItsDebugTextIsOneLineNamingTheRequest)
{
    const QString text = purchaseRequestSample().toString();
    EXPECT_FALSE(text.contains(u'\n'));
    for (const char* part : {"itemId: 202", "itemType: 1", "currency: null", "amount: 2999", "kicker: 2",
                             R"(coursePricingPlan: {"id":"2011","price":"2999")", "isBookSelected: false",
                             "showTelegramDialog: null", "upsellItems: [81]"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << " in " << text.toStdString();
}

} // namespace
