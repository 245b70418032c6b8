// Pictures of a series' tests screen with several tabs and with one, each
// tab with its cards, and both looks of the purchase banner and the purchase
// card, painted on a real display for a person to look at. Written to the
// folder named by LINDMAR_SCREENSHOT_DIR; without it the test only paints.

#include "app/ui/mock_test_package/mock_test_package.h"
#include "app/ui/mock_test_package/test_purchase_card.h"
#include "app/ui/test_pdf_card.h"
#include "app/ui/test_subjective_card.h"
#include "app/ui/test_title_card.h"
#include "tests/app/screens/test_series_fixture.h"

#include <QScrollArea>

namespace {

using fixture::paperTest;
using fixture::pricedSeries;
using fixture::testLists;

class TestSeriesScreenshots : public fixture::TestSeriesScreensTest {
protected:
    void settle()
    {
        (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(300));
    }
};

TEST_F(TestSeriesScreenshots, SeveralTabsEachWithCards)
{
    window()->resize(480, 900);
    serveTests(testLists(3, {paperTest("7101", "Formula Sheet", "pdf"), paperTest("7102", "OMR Paper", "omr")},
                         {paperTest("7201", "Long-answer Practice: Optics", "")}));
    openTests(pricedSeries(), QStringLiteral("JEE Main 2027 — Full Mock Test Series with All-India Rank Every Week"));
    ASSERT_TRUE(shows(QStringLiteral("Mock 1")));
    settle();
    captureWindow(QStringLiteral("test-series-tabs-timed"));
    for (const auto& [tab, name] :
         {std::pair{"Test Pdf", "test-series-tabs-pdf"}, std::pair{"Test Subjective", "test-series-tabs-subjective"}}) {
        ASSERT_TRUE(ts::clickText(window(), QString::fromLatin1(tab)));
        settle();
        captureWindow(QString::fromLatin1(name));
    }
}

TEST_F(TestSeriesScreenshots, OneTabFromTheTestPassCatalogue)
{
    window()->resize(480, 900);
    serveTests(testLists(2));
    openTests(pricedSeries({{"feature_2", ""}}), QStringLiteral("SSC CGL Mock Tests"), true);
    ASSERT_TRUE(shows(QStringLiteral("Mock 1")));
    settle();
    captureWindow(QStringLiteral("test-series-one-tab-test-pass"));
}

TEST_F(TestSeriesScreenshots, PurchaseCards)
{
    window()->resize(480, 900);
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("purchaseCards"));
    page->setStyleSheet(QStringLiteral("#purchaseCards { background: #F5F5F5; }"));
    auto* column = new QVBoxLayout(page);
    column->addWidget(new MockTestPackage(pricedSeries(), false));
    column->addWidget(new TestPurchaseCard(pricedSeries({{"offer_price", "-1"}})));
    column->addWidget(new TestPurchaseCard(pricedSeries()));
    column->addStretch();
    (void)m_navigator->push(tk::pageRoute(page));
    settle();
    captureWindow(QStringLiteral("test-purchase-cards"));
}

} // namespace
