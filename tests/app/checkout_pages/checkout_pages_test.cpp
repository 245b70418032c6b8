// The instalment screen, the coupon strip and the buy bar on the app's root,
// offscreen: taps and button texts, the strip's states and "Apply", and the
// bar's buttons over price, instalments and the payment switch.

#include "app/screens/installment_screen/installment_card.h"
#include "app/screens/installment_screen/installment_screen.h"
#include "app/storage/local_repo.h"
#include "app/ui/course_purchase/price_footer.h"
#include "app/ui/featured_discount_coupons/coupon_item.h"
#include "app/ui/featured_discount_coupons/featured_discount_coupons.h"
#include "tests/app/checkout_pages/checkout_samples.h"
#include "tests/app/course_purchase/purchase_recorder.h"
#include "tests/app/screens/app_root_fixture.h"

#include <QTest>

namespace {

using checkout_samples::couponJson;
using fixture::AppRootTest;
using ts::FakeReply;

const char* const kCouponsPath = "/api/get/featured_discounts_by_courseid";

class CheckoutPagesTest : public AppRootTest {
protected:
    void SetUp() override
    {
        AppRootTest::SetUp();
        server.on("GET", kCouponsPath, FakeReply::json({{"status", 200}, {"data", tk::Json::array()}}));
    }

    // A page with a column as the root's only page, then `content` in it:
    // the strips find the root's controllers once it is there.
    template<typename Make>
    auto startWith(Make content)
    {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("CoursePage"));
        auto* column = new QVBoxLayout(page);
        start(page);
        auto* made = content();
        column->addWidget(made);
        return made;
    }

    [[nodiscard]] QList<InstallmentCard*> cards() const { return window()->findChildren<InstallmentCard*>(); }
};

TEST_F(CheckoutPagesTest, TheInstallmentScreenChoosesARunAndBuysIt)
{
    ts::PurchaseRecorder recorder;
    start(new InstallmentScreen(checkout_samples::courseWithInstallments({0, 1, 1, 1}, 1)));
    ASSERT_TRUE(shows(QStringLiteral("With Installment")));
    ASSERT_EQ(cards().size(), 4);
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Installment No 1")));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Price : ₹1500.0")));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("3 month validity")));
    EXPECT_TRUE(cards().at(0)->findChild<QWidget*>(QStringLiteral("settledMark")));
    EXPECT_TRUE(cards().at(1)->findChild<QWidget*>(QStringLiteral("openMark")));

    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Pay Now")));
    EXPECT_EQ(snackBarText(), QStringLiteral("Please select at least one installment."));
    EXPECT_TRUE(recorder.handedOver.isEmpty());

    QTest::mouseClick(cards().at(2), Qt::LeftButton);
    QTest::mouseClick(cards().at(1), Qt::LeftButton);
    QTest::mouseClick(cards().at(2), Qt::LeftButton);
    const QList<bool> chosen = {false, true, true, false};
    for (int index = 0; index < 4; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(cards().at(index)->isDrawnChosen(), chosen.at(index));
        EXPECT_EQ(cards().at(index)->look().fill,
                  QColor::fromRgba(chosen.at(index) ? InstallmentCard::kChosenFill : InstallmentCard::kPlainFill));
    }
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Pay Now")));
    ASSERT_TRUE(ts::waitFor([&] { return !recorder.handedOver.isEmpty(); }));
    const std::optional<QList<InstallmentPlan>>& paid = recorder.handedOver.front().selectedInstallmentPlans;
    ASSERT_TRUE(paid);
    ASSERT_EQ(paid->size(), 2);
    EXPECT_EQ(paid->at(0).insNo, 2);
    EXPECT_EQ(paid->at(1).insNo, 3);
}

TEST_F(CheckoutPagesTest, CouponCardsReadTheirOfferAndExpiry)
{
    const struct {
        tk::Json percent;
        tk::Json flat;
        const char* offer;
    } cases[] = {
        {"10", "0", "10% off"}, {10, nullptr, "10% off"}, {"0", "150", "₹150 off"}, {nullptr, 150, "₹150 off"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.offer);
        const DiscountDataModel coupon = DiscountDataModel::fromJson(couponJson(each.percent, each.flat));
        EXPECT_EQ(CouponItem::offerText(coupon), QString::fromUtf8(each.offer));
        EXPECT_EQ(CouponItem::expiryText(coupon), QStringLiteral("Coupon Expires on: 05 Mar 2027"));
    }
}

// The strip shows the list only: an empty list, a refusal and a coupon
// that does not read take no space. "Apply" stores the coupon for the
// course and starts its purchase.
TEST_F(CheckoutPagesTest, TheStripShowsLoadedCouponsOnlyAndApplyStoresThenBuys)
{
    ts::PurchaseRecorder recorder;
    const AllCourseData course = checkout_samples::courseWithInstallments({});
    server.on("GET", kCouponsPath,
              FakeReply::json({{"status", 200},
                               {"data", tk::Json::array({couponJson("10", "0"), couponJson("0", "150", "FLAT150")})}}));
    auto* strip = startWith([&] { return new FeaturedDiscountCoupons(course); });
    ASSERT_TRUE(shows(QStringLiteral("FLAT150")));
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(strip->findChildren<CouponItem*>().size(), 2);
    const QList<ts::RecordedRequest> sent = server.requestsTo(QString::fromLatin1(kCouponsPath));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].queryValue(u"courseid"), QStringLiteral("9122"));
    EXPECT_EQ(sent[0].queryValue(u"folder_wise_course"), QStringLiteral("1"));

    QWidget* second = strip->findChildren<CouponItem*>().at(1);
    ASSERT_TRUE(ts::clickText(second, QStringLiteral("Apply")));
    ASSERT_TRUE(ts::waitFor([&] { return !recorder.handedOver.isEmpty(); }));
    EXPECT_EQ(recorder.handedOver.front().itemId, QStringLiteral("9122"));
    const std::optional<DiscountDataModel> stored = LocalRepo().getAppliedCoupon(QStringLiteral("9122"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->couponCode, "FLAT150");

    const struct {
        const char* name;
        FakeReply reply;
    } empties[] = {
        {"empty", FakeReply::json({{"status", 200}, {"data", tk::Json::array()}})},
        {"refused", FakeReply::json({{"status", 500}}, 500)},
        {"unreadable", FakeReply::json({{"status", 200}, {"data", tk::Json::array({{{"expiry_date", "soon"}}})}})},
    };
    for (const auto& each : empties) {
        SCOPED_TRACE(each.name);
        server.on("GET", kCouponsPath, each.reply);
        auto* another = new FeaturedDiscountCoupons(course);
        strip->parentWidget()->layout()->addWidget(another);
        // Every strip shows the one list the root controller holds.
        EXPECT_TRUE(ts::waitFor([&] { return !strip->isVisible() && !another->isVisible(); }));
    }
}

TEST_F(CheckoutPagesTest, TheBuyBarsButtonsFollowPriceInstalmentsAndThePaymentSwitch)
{
    const struct {
        const char* price;
        const char* showemipay;
        QStringList buttons;
    } cases[] = {
        {"499", "1", {"Buy Now", "Buy with EMI"}},
        {"499", "0", {"Buy Now"}},
        {"-10", "1", {"Buy for Free", "Buy with EMI"}},
        {"-10", "0", {"Buy for Free"}},
        {"0", "1", {"Buy with EMI"}},
        {"", "0", {}},
        {"-5", "0", {}},
        {"abc", "0", {}},
    };
    start(new QWidget);
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.price) + "/" + each.showemipay);
        tk::Json json = checkout_samples::courseJson();
        json["price"] = each.price;
        json["showemipay"] = each.showemipay;
        PriceFooter footer(AllCourseData::fromJson(json));
        QStringList buttons;
        for (const QString& text : ts::shownTexts(&footer))
            if (text.startsWith(u"Buy"))
                buttons.append(text);
        EXPECT_EQ(buttons, each.buttons);
    }
}

TEST_F(CheckoutPagesTest, BuyWithEmiOpensTheInstalmentsUnlessPaymentIsOff)
{
    tk::Json json = checkout_samples::courseJson();
    json["allow_payment"] = "0";
    auto* refused = startWith([&] { return new PriceFooter(AllCourseData::fromJson(json)); });
    json.erase("allow_payment");
    auto* allowed = new PriceFooter(AllCourseData::fromJson(json));
    refused->parentWidget()->layout()->addWidget(allowed);

    ASSERT_TRUE(ts::clickText(refused, QStringLiteral("Buy with EMI")));
    EXPECT_EQ(snackBarText(), QStringLiteral("Payment is disabled for this course"));
    EXPECT_EQ(routeNames(), QStringList{QStringLiteral("CoursePage")});
    ASSERT_TRUE(ts::clickText(allowed, QStringLiteral("Buy with EMI")));
    EXPECT_TRUE(ts::waitFor([&] { return routeNames().size() == 2; }));
    EXPECT_EQ(routeNames().back(), QStringLiteral("InstallmentScreen"));
}

} // namespace
