// The purchase's sheets on the app's root, offscreen: choosing a plan and
// moving the choice, "Proceed" with none, the list price rules, the upsell
// total, and an attempt that a dismissed sheet ends without a word.

#include "app/helpers/course_purchase_helper.h"
#include "app/models/courses/all_course_data.h"
#include "app/ui/course_purchase/plan_selectors.h"
#include "app/ui/course_purchase/upsell_sheet.h"
#include "app/ui/rounded_tap_box.h"
#include "tests/app/course_purchase/purchase_sheet_samples.h"
#include "tests/app/course_purchase/shown_sheet.h"
#include "tests/app/screens/app_root_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace {

using fixture::AppRootTest;

class PurchaseSheetsTest : public AppRootTest {
protected:
    void SetUp() override
    {
        AppRootTest::SetUp();
        m_previous = CoursePurchaseHelper::Ui::shared();
        CoursePurchaseHelper::Ui::shared().handOver = [this](const QWidget*, const CommonPaymentModel& model) {
            handedOver.append(model);
        };
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("CoursePage"));
        start(page);
        m_page = page;
    }

    void TearDown() override
    {
        CoursePurchaseHelper::Ui::shared() = m_previous;
        AppRootTest::TearDown();
    }

    [[nodiscard]] QWidget* page() const { return m_page; }

    template<typename Sheet>
    [[nodiscard]] Sheet* openSheet() const
    {
        return ts::shownSheet<Sheet>(window());
    }

    [[nodiscard]] static QList<RoundedTapBox*> planRows(const QWidget* sheet)
    {
        return sheet->findChildren<RoundedTapBox*>(QStringLiteral("planRow"));
    }

    static void tapRadioOf(RoundedTapBox* row)
    {
        const QRadioButton* radio = row->findChild<QRadioButton*>();
        QTest::mouseClick(row, Qt::LeftButton, {}, radio->geometry().center());
    }

    QList<CommonPaymentModel> handedOver;

private:
    CoursePurchaseHelper::Ui m_previous;
    QWidget* m_page = nullptr;
};

TEST_F(PurchaseSheetsTest, AValidityPlanIsChosenMovedAndProceededWith)
{
    const AllCourseData course = samples::courseWithPlans();
    CoursePurchaseHelper::startPurchase(page(), course);
    auto* sheet = openSheet<PricingPlanSelector>();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(ts::showsText(sheet, QStringLiteral("Choose Your Plan")));
    const QList<RoundedTapBox*> rows = planRows(sheet);
    ASSERT_EQ(rows.size(), 3);

    // Nothing chosen: "Proceed" leaves the sheet open.
    ASSERT_TRUE(ts::clickText(sheet, QStringLiteral("Proceed")));
    QCoreApplication::processEvents();
    EXPECT_EQ(routeNames().size(), 2);
    EXPECT_EQ(sheet->chosenIndex(), -1);

    QTest::mouseClick(rows.at(0), Qt::LeftButton);
    tapRadioOf(rows.at(2));
    EXPECT_EQ(sheet->chosenIndex(), 2);
    for (int index = 0; index < rows.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(rows.at(index)->findChild<QRadioButton*>()->isChecked(), index == 2);
        EXPECT_EQ(rows.at(index)->look().borderWidth, index == 2 ? 2 : 1);
    }

    ASSERT_TRUE(ts::clickText(sheet, QStringLiteral("Proceed")));
    ASSERT_TRUE(ts::waitFor([&] { return !handedOver.isEmpty(); }));
    EXPECT_EQ(routeNames(), QStringList{QStringLiteral("CoursePage")});
    ASSERT_EQ(handedOver.size(), 1);
    EXPECT_EQ(handedOver.front().coursePricingPlan, course.pricingPlans->at(2));
    EXPECT_EQ(handedOver.front().amount, QStringLiteral("1499"));
}

TEST_F(PurchaseSheetsTest, ASubscriptionPlanThenTheUpsellTotalReachTheRequest)
{
    const AllCourseData course = samples::courseWithSubscriptionsAndUpsells(3);
    CoursePurchaseHelper::startPurchase(page(), course);
    auto* plans = openSheet<SubscriptionPlanSelector>();
    ASSERT_TRUE(plans);
    EXPECT_TRUE(ts::showsText(plans, QStringLiteral("Choose Your Subscription Plan")));
    QTest::mouseClick(planRows(plans).at(1), Qt::LeftButton);
    ASSERT_TRUE(ts::clickText(plans, QStringLiteral("Proceed")));

    auto* upsell = openSheet<UpsellSheet>();
    ASSERT_TRUE(upsell);
    const auto total = [upsell] { return upsell->findChild<QLabel*>(QStringLiteral("upsellTotal"))->text(); };
    // The course's price with the plan chosen.
    EXPECT_EQ(total(), QStringLiteral("₹1999"));
    const QList<QWidget*> rows = upsell->findChildren<QWidget*>(QStringLiteral("upsellRow"));
    ASSERT_EQ(rows.size(), 3);
    QTest::mouseClick(rows.at(2)->findChild<RoundedTapBox*>(), Qt::LeftButton);
    QTest::mouseClick(rows.at(0)->findChild<RoundedTapBox*>(), Qt::LeftButton);
    EXPECT_EQ(total(), QStringLiteral("₹2798"));
    QTest::mouseClick(rows.at(2)->findChild<RoundedTapBox*>(), Qt::LeftButton);
    EXPECT_EQ(total(), QStringLiteral("₹2498"));
    EXPECT_TRUE(rows.at(0)->findChild<QCheckBox*>()->isChecked());
    EXPECT_FALSE(rows.at(2)->findChild<QCheckBox*>()->isChecked());
    QTest::mouseClick(rows.at(1)->findChild<RoundedTapBox*>(), Qt::LeftButton);

    ASSERT_TRUE(ts::clickText(upsell, QStringLiteral("Proceed to Payment")));
    ASSERT_TRUE(ts::waitFor([&] { return !handedOver.isEmpty(); }));
    const CommonPaymentModel& request = handedOver.front();
    EXPECT_EQ(request.subscriptionPlan, course.subscriptionPlans->at(1));
    EXPECT_EQ(request.amount, QStringLiteral("1999"));
    ASSERT_TRUE(request.upsellItems);
    ASSERT_EQ(request.upsellItems->size(), 2);
    // In the order they were ticked.
    EXPECT_EQ(request.upsellItems->at(0), course.upsellItems->at(0));
    EXPECT_EQ(request.upsellItems->at(1), course.upsellItems->at(1));
}

TEST_F(PurchaseSheetsTest, ADismissedSheetEndsTheAttemptWithoutAWord)
{
    CoursePurchaseHelper::startPurchase(page(), samples::courseWithPlans());
    ASSERT_TRUE(openSheet<PricingPlanSelector>());
    m_navigator->pop();
    QCoreApplication::processEvents();
    EXPECT_EQ(routeNames(), QStringList{QStringLiteral("CoursePage")});
    EXPECT_TRUE(handedOver.isEmpty());
    EXPECT_EQ(snackBarText(), QString());

    // A new attempt starts with nothing chosen.
    CoursePurchaseHelper::startPurchase(page(), samples::courseWithPlans());
    auto* again = openSheet<PricingPlanSelector>();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->chosenIndex(), -1);
}

TEST(PlanRowTexts, ListPricesFollowEachSheetsRule)
{
    const auto validity = [](const char* price, const char* withoutGst, const char* mrp) {
        return PricingPlanSelector::rowTexts(PricingPlan::fromMap({{"price", price},
                                                                   {"validity", "6"},
                                                                   {"mrp", mrp},
                                                                   {"validity_type", "month"},
                                                                   {"price_without_gst", withoutGst}}));
    };
    const auto recurring = [](std::optional<QString> price, std::optional<QString> mrp) {
        return SubscriptionPlanSelector::rowTexts(
            {.mrp = mrp, .price = price, .validity = QStringLiteral("1"), .validityType = QStringLiteral("year")});
    };
    const std::optional<QString> none;
    struct Row {
        const char* name;
        PlanRowTexts shown;
        PlanRowTexts expected;
    };
    const auto texts = [](const char* price, std::optional<QString> listPrice, const char* validity) {
        return PlanRowTexts{QString::fromUtf8(price), std::move(listPrice), QString::fromUtf8(validity)};
    };
    for (const Row& row : {
             Row{"validity before GST, list price against the price with GST", validity("499", "423", "999"),
                 texts("₹423", QStringLiteral("₹999"), "for 6 month")},
             Row{"validity without a price before GST", validity("499", "-1", "999"),
                 texts("₹499", QStringLiteral("₹999"), "for 6 month")},
             Row{"validity, empty price before GST", validity("499", "", "999"),
                 texts("₹499", QStringLiteral("₹999"), "for 6 month")},
             Row{"validity, list price equal", validity("499", "-1", "499"), texts("₹499", none, "for 6 month")},
             Row{"validity, list price empty", validity("499", "-1", ""), texts("₹499", none, "for 6 month")},
             Row{"validity, list price not a number", validity("499", "-1", "n/a"), texts("₹499", none, "for 6 month")},
             Row{"recurring, list price above", recurring(QStringLiteral("999"), QStringLiteral("1200")),
                 texts("₹999", QStringLiteral("₹1200"), "for 1 year")},
             Row{"recurring, price at the list price", recurring(QStringLiteral("1200"), QStringLiteral("1200")),
                 texts("₹1200", none, "for 1 year")},
             Row{"recurring, no list price", recurring(QStringLiteral("999"), none), texts("₹999", none, "for 1 year")},
             Row{"recurring, decimal prices shown as sent", recurring(QStringLiteral("999.50"), QStringLiteral("1200")),
                 texts("₹999.50", none, "for 1 year")},
         }) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.shown.price, row.expected.price);
        EXPECT_EQ(row.shown.listPrice, row.expected.listPrice);
        EXPECT_EQ(row.shown.validity, row.expected.validity);
    }
}

TEST(UpsellTotal, AddsTheChosenPricesToTheCoursesOwn)
{
    const auto item = [](const char* price) { return UpsellItem::fromJson({{"price", price}}); };
    EXPECT_EQ(UpsellSheet::totalText(QStringLiteral("2999"), {}), QStringLiteral("₹2999"));
    EXPECT_EQ(UpsellSheet::totalText(QStringLiteral("2999"), {item("499.5"), item("100")}), QStringLiteral("₹3599"));
    // An item price that does not read adds nothing rather than spoiling the sum.
    EXPECT_EQ(UpsellSheet::totalText(QStringLiteral("2999"), {item("soon"), item("1")}), QStringLiteral("₹3000"));
}

} // namespace
