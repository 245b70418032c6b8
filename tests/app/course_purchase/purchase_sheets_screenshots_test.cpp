// The purchase's sheets as the student sees them over a course page, painted
// on the test display: both plan sheets with a plan chosen, the upsell sheet
// with items ticked, and the add-on sheet in both forms.

#include "app/helpers/course_purchase_helper.h"
#include "app/ui/course_purchase/add_on_sheet.h"
#include "app/ui/course_purchase/plan_selectors.h"
#include "app/ui/course_purchase/upsell_sheet.h"
#include "tests/app/course_purchase/purchase_sheet_samples.h"
#include "tests/app/course_purchase/shown_sheet.h"
#include "tests/app/screens/app_root_fixture.h"

#include <QLabel>

namespace {

class PurchaseSheetsScreenshotsTest : public fixture::AppRootTest {
protected:
    void SetUp() override
    {
        AppRootTest::SetUp();
        auto* page = new QLabel(QStringLiteral("Course page"));
        page->setObjectName(QStringLiteral("CoursePage"));
        page->setAlignment(Qt::AlignCenter);
        start(page);
        m_page = page;
    }

    template<typename Sheet>
    [[nodiscard]] Sheet* purchaseOpens(const AllCourseData& course) const
    {
        CoursePurchaseHelper::startPurchase(m_page, course);
        return ts::shownSheet<Sheet>(window());
    }

private:
    QWidget* m_page = nullptr;
};

TEST_F(PurchaseSheetsScreenshotsTest, ThePlanSheets)
{
    auto* validity = purchaseOpens<PricingPlanSelector>(samples::courseWithPlans());
    ASSERT_TRUE(validity);
    validity->choose(0);
    captureWindow(QStringLiteral("purchase-pricing-plan-selector"));
    m_navigator->pop();

    auto* recurring = purchaseOpens<SubscriptionPlanSelector>(samples::courseWithSubscriptionsAndUpsells(0));
    ASSERT_TRUE(recurring);
    recurring->choose(1);
    captureWindow(QStringLiteral("purchase-subscription-plan-selector"));
}

TEST_F(PurchaseSheetsScreenshotsTest, TheUpsellSheet)
{
    AllCourseData course = samples::courseWithSubscriptionsAndUpsells(4);
    course.subscriptionPlans = QList<SubscriptionPlan>{};
    auto* upsell = purchaseOpens<UpsellSheet>(course);
    ASSERT_TRUE(upsell);
    upsell->toggle(0);
    upsell->toggle(1);
    captureWindow(QStringLiteral("purchase-upsell-sheet"));
}

TEST_F(PurchaseSheetsScreenshotsTest, TheAddOnSheetInBothForms)
{
    ASSERT_TRUE(purchaseOpens<AddOnSheet>(samples::courseWithStudyMaterial()));
    captureWindow(QStringLiteral("purchase-add-on-study-material"));
    m_navigator->pop();
    QCoreApplication::processEvents();
    ASSERT_TRUE(purchaseOpens<AddOnSheet>(samples::courseWithBook()));
    captureWindow(QStringLiteral("purchase-add-on-book"));
}

} // namespace
