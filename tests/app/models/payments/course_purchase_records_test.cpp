#include "app/models/payments/discount_data_model.h"
#include "app/models/payments/installment_plan.h"
#include "app/models/payments/pricing_plan.h"
#include "app/models/payments/subscription_plan.h"
#include "app/models/payments/upsell_item.h"

#include "tests/app/models/courses/course_samples.h"
#include "tests/app/models/format_error_path.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

#include <QTimeZone>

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

} // namespace
