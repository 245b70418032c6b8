#include "app/helpers/payment_sheet_figures.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/payments/common_payment_model.h"
#include "app/models/payments/discount_data_model.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

CommonPaymentModel sheetModel(const QString& amount)
{
    return {.itemId = QStringLiteral("202"), .title = QStringLiteral("Physics"), .amount = amount};
}

DiscountDataModel sheetCoupon(tk::Json percentOff, tk::Json flatPrice, tk::Json maxdiscount = nullptr)
{
    DiscountDataModel coupon;
    coupon.couponCode = "SAVE";
    coupon.percentOff = std::move(percentOff);
    coupon.flatPrice = std::move(flatPrice);
    coupon.maxdiscount = std::move(maxdiscount);
    coupon.couponMsg = QStringLiteral("Saved!");
    return coupon;
}

UpsellItem addOn(tk::Json price)
{
    UpsellItem item;
    item.price = std::move(price);
    return item;
}

// The lines below the title, each as "label value".
QStringList shownSheetLines(const PaymentSheetFigures& figures, bool showsDiscount, std::optional<double> creditsUsed)
{
    QStringList lines;
    const QList<PaymentSheetLine> all = figures.lines(showsDiscount, creditsUsed);
    for (qsizetype at = 1; at < all.size(); ++at)
        lines.append(all[at].label + u' ' + all[at].value);
    return lines;
}

TEST(PaymentSheetFigures, LinesAndTotalsFollowTheModelCouponsAndCredits)
{
    const struct {
        const char* name;
        std::function<void(CommonPaymentModel&)> model;
        // Applied after set-up and the switches; returns the coupon message
        // when it applies one.
        std::function<QString(PaymentSheetFigures&)> steps;
        PaymentSheetSwitches switches;
        bool showsDiscount;
        std::optional<double> creditsUsed;
        QStringList lines;
        QString couponMsg;
        bool free;
    } cases[] = {
        {"GST apart",
         [](CommonPaymentModel& m) {
             m.amount = "1180";
             m.priceWithoutGst = "1000";
         },
         {},
         {},
         false,
         {},
         {"Price ₹ 1000.0", "GST ₹ 180.0", "Total ₹ 1180.0"},
         {},
         false},
        {"no price without GST",
         [](CommonPaymentModel& m) { m.priceWithoutGst = "-1"; },
         {},
         {},
         false,
         {},
         {"Price ₹ 999.0", "Total ₹ 999.0"},
         {},
         false},
        {"unreadable price without GST",
         [](CommonPaymentModel& m) { m.priceWithoutGst = "n/a"; },
         {},
         {},
         false,
         {},
         {"Price ₹ 999.0", "Total ₹ 999.0"},
         {},
         false},
        {"set-up fee on the pricing plan, half up",
         [](CommonPaymentModel& m) {
             m.kicker = "2.5";
             m.coursePricingPlan = PricingPlan{.id = 4, .price = "999"};
         },
         {},
         {},
         false,
         {},
         {"Price ₹ 999.0", "Internet Handling Fees + ₹ 25.0", "Total ₹ 1024.0"},
         {},
         false},
        {"unreadable plan price falls back to the amount",
         [](CommonPaymentModel& m) {
             m.amount = "200";
             m.kicker = "5";
             m.coursePricingPlan = PricingPlan{.id = 4, .price = "soon"};
         },
         {},
         {},
         false,
         {},
         {"Price ₹ 200.0", "Internet Handling Fees + ₹ 10.0", "Total ₹ 210.0"},
         {},
         false},
        {"fee and zel price in one line",
         [](CommonPaymentModel& m) {
             m.amount = "200";
             m.kicker = "5";
             m.zelPrice = "10";
         },
         {},
         {},
         false,
         {},
         {"Price ₹ 200.0", "Internet Handling Fees + ₹ 20.0", "Total ₹ 220.0"},
         {},
         false},
        {"no fee for a negative, zero or unreadable kicker",
         [](CommonPaymentModel& m) {
             m.kicker = "-5";
             m.zelPrice = "ten";
         },
         {},
         {},
         false,
         {},
         {"Price ₹ 999.0", "Total ₹ 999.0"},
         {},
         false},
        {"add-ons, an unreadable one counting none",
         [](CommonPaymentModel& m) {
             m.upsellItems = QList<UpsellItem>{addOn("149"), addOn("x"), addOn(nullptr)};
         },
         {},
         {},
         false,
         {},
         {"Price ₹ 999.0", "Add Ons + ₹ 149.0", "Total ₹ 1148.0"},
         {},
         false},
        {"percentage coupon, fee after it rounded up",
         [](CommonPaymentModel& m) { m.kicker = "5"; },
         [](PaymentSheetFigures& f) { return f.applyCoupon(sheetCoupon("10", nullptr)); },
         {},
         true,
         {},
         {"Price ₹ 999.0", "Discount -  ₹ 100.0", "Internet Handling Fees + ₹ 45.0", "Total ₹ 944.0"},
         "Saved!",
         false},
        {"flat coupon rounded up",
         {},
         [](PaymentSheetFigures& f) { return f.applyCoupon(sheetCoupon("0", "150.5")); },
         {},
         true,
         {},
         {"Price ₹ 999.0", "Discount -  ₹ 151.0", "Total ₹ 848.0"},
         "Saved!",
         false},
        {"capped coupon",
         [](CommonPaymentModel& m) { m.amount = "1000"; },
         [](PaymentSheetFigures& f) { return f.applyCoupon(sheetCoupon("50", "", "200")); },
         {},
         true,
         {},
         {"Price ₹ 1000.0", "Discount -  ₹ 200.0", "Total ₹ 800.0"},
         "Flat ₹200.0 off ! ",
         false},
        {"cap above the discount still names it",
         {},
         [](PaymentSheetFigures& f) { return f.applyCoupon(sheetCoupon("10", nullptr, 500)); },
         {},
         true,
         {},
         {"Price ₹ 999.0", "Discount -  ₹ 100.0", "Total ₹ 899.0"},
         "Flat ₹500.0 off ! ",
         false},
        {"coupon whose numbers do not read",
         {},
         [](PaymentSheetFigures& f) { return f.applyCoupon(sheetCoupon("ten", nullptr)); },
         {},
         true,
         {},
         {"Price ₹ 999.0", "Discount -  ₹ 0.0", "Total ₹ 999.0"},
         "Saved!",
         false},
        {"coupon above the amount: negative, not free",
         {},
         [](PaymentSheetFigures& f) { return f.applyCoupon(sheetCoupon(nullptr, "1500")); },
         {},
         true,
         {},
         {"Price ₹ 999.0", "Discount -  ₹ 1500.0", "Total ₹ -501.0"},
         "Saved!",
         false},
        {"coupon equal to the amount is free despite the fee",
         [](CommonPaymentModel& m) { m.zelPrice = "10"; },
         [](PaymentSheetFigures& f) { return f.applyCoupon(sheetCoupon(nullptr, "999")); },
         {},
         true,
         {},
         {"Price ₹ 999.0", "Discount -  ₹ 999.0", "Internet Handling Fees + ₹ 10.0", "Total ₹ 10.0"},
         "Saved!",
         true},
        {"credits",
         {},
         [](PaymentSheetFigures& f) {
             f.applyCredits(849);
             return QString();
         },
         {},
         false,
         150,
         {"Price ₹ 999.0", "Credits -  ₹ 150.0", "Total ₹ 849.0"},
         {},
         false},
        {"reset after a coupon: total and fee back at set-up",
         [](CommonPaymentModel& m) { m.kicker = "5"; },
         [](PaymentSheetFigures& f) {
             (void)f.applyCoupon(sheetCoupon("10", nullptr));
             f.resetTotal();
             return QString();
         },
         {},
         false,
         {},
         {"Price ₹ 999.0", "Internet Handling Fees + ₹ 50.0", "Total ₹ 1049.0"},
         {},
         false},
        {"test pass sold with the item",
         [](CommonPaymentModel& m) { m.addTestpassForGroupedPurchase(499); },
         {},
         {},
         false,
         {},
         {"Price ₹ 999.0", "Testpass + ₹ 499.0", "Total ₹ 1498.0"},
         {},
         false},
        {"test pass always included: neither line nor price",
         [](CommonPaymentModel& m) { m.addTestpassForGroupedPurchase(499); },
         {},
         {.showTestpass = false},
         false,
         {},
         {"Price ₹ 999.0", "Total ₹ 999.0"},
         {},
         false},
        {"test pass bought on its own: no line",
         [](CommonPaymentModel& m) {
             m.isTestpassSelected = true;
             m.addTestpassForDirectPurchase();
         },
         {},
         {},
         false,
         {},
         {"Price ₹ 999.0", "Total ₹ 999.0"},
         {},
         false},
        {"another currency",
         [](CommonPaymentModel& m) { m.currency = "USD"; },
         {},
         {},
         false,
         {},
         {"Price USD  999.0", "Total USD  999.0"},
         {},
         false},
        {"free item",
         [](CommonPaymentModel& m) { m.amount = "0"; },
         {},
         {},
         false,
         {},
         {"Price ₹ 0.0", "Total ₹ 0.0"},
         {},
         true},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        CommonPaymentModel model = sheetModel(QStringLiteral("999"));
        if (testCase.model)
            testCase.model(model);
        std::optional<PaymentSheetFigures> figures = PaymentSheetFigures::of(model);
        ASSERT_TRUE(figures);
        figures->applySwitches(testCase.switches);
        const QString couponMsg = testCase.steps ? testCase.steps(*figures) : QString();
        EXPECT_EQ(shownSheetLines(*figures, testCase.showsDiscount, testCase.creditsUsed), testCase.lines);
        EXPECT_EQ(couponMsg, testCase.couponMsg);
        EXPECT_EQ(figures->isFree(), testCase.free);
    }
}

TEST(PaymentSheetFigures, AnAmountThatIsNoNumberLeavesNothingToCompute)
{
    for (const char* amount : {"", "free", "12,5", "inf"}) {
        SCOPED_TRACE(amount);
        EXPECT_FALSE(PaymentSheetFigures::of(sheetModel(QString::fromUtf8(amount))));
    }
    const std::optional<PaymentSheetFigures> spaced = PaymentSheetFigures::of(sheetModel(QStringLiteral(" 499 ")));
    ASSERT_TRUE(spaced);
    EXPECT_EQ(spaced->lines(false, std::nullopt).constFirst().label, u"Physics");
}

TEST(PaymentSheetFigures, OnlyFiniteAmountsInWholePaiseWithinTheGatewaysLimitArePayable)
{
    const struct {
        const char* name;
        std::function<void(CommonPaymentModel&)> model;
        // A coupon applied after set-up, when set.
        std::optional<DiscountDataModel> coupon;
        bool payable;
    } cases[] = {
        {"whole price", [](CommonPaymentModel&) {}, {}, true},
        {"two decimals", [](CommonPaymentModel& m) { m.amount = "499.99"; }, {}, true},
        {"free", [](CommonPaymentModel& m) { m.amount = "0"; }, {}, true},
        {"at the limit", [](CommonPaymentModel& m) { m.amount = "10000000"; }, {}, true},
        {"negative", [](CommonPaymentModel& m) { m.amount = "-499"; }, {}, false},
        {"a paisa below zero", [](CommonPaymentModel& m) { m.amount = "-0.01"; }, {}, false},
        {"three decimals", [](CommonPaymentModel& m) { m.amount = "499.999"; }, {}, false},
        {"largest double", [](CommonPaymentModel& m) { m.amount = "1e308"; }, {}, false},
        {"exponent", [](CommonPaymentModel& m) { m.amount = "1e22"; }, {}, false},
        {"twenty nines", [](CommonPaymentModel& m) { m.amount = "99999999999999999999"; }, {}, false},
        {"past the limit", [](CommonPaymentModel& m) { m.amount = "10000000.01"; }, {}, false},
        {"negative add-on",
         [](CommonPaymentModel& m) {
             m.upsellItems = QList<UpsellItem>{addOn("-500"), addOn("500")};
         },
         {},
         false},
        {"huge fee", [](CommonPaymentModel& m) { m.zelPrice = "1e22"; }, {}, false},
        {"coupon past the amount", [](CommonPaymentModel&) {}, sheetCoupon(nullptr, "1500"), false},
        {"coupon below zero", [](CommonPaymentModel&) {}, sheetCoupon(nullptr, "-100"), false},
        {"coupon of the amount", [](CommonPaymentModel&) {}, sheetCoupon(nullptr, "999"), true},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        CommonPaymentModel model = sheetModel(QStringLiteral("999"));
        testCase.model(model);
        std::optional<PaymentSheetFigures> figures = PaymentSheetFigures::of(model);
        ASSERT_TRUE(figures);
        if (testCase.coupon)
            (void)figures->applyCoupon(*testCase.coupon);
        EXPECT_EQ(figures->isPayable(), testCase.payable);
    }
}

TEST(PaymentSheetFigures, TheSwitchesComeFromTheBasicAndTestPassSections)
{
    EXPECT_EQ(PaymentSheetSwitches::of(ConfigurationModel{}), PaymentSheetSwitches{});
    ConfigurationModel configuration;
    configuration.basicRemoteConfig.ENABLE_DISCOUNT = QStringLiteral("0");
    configuration.basicRemoteConfig.HIDE_QR_PAYMENT = QStringLiteral("1");
    configuration.testPassRemoteConfig.TEST_PASS_MANDATORY = QStringLiteral("1");
    configuration.enableReferEarn = true;
    EXPECT_EQ(
        PaymentSheetSwitches::of(configuration),
        (PaymentSheetSwitches{
            .showTestpass = false, .isDiscountEnabled = false, .hideQrPayment = true, .isReferEarnEnabled = true}));
}

} // namespace
