// The checkout's pages as the student sees them, painted on the test
// display: the instalments with none and with a run chosen, the buy bars
// with the coupon strip, a varied purchases list, and the certificate page
// with its export saved, dismissed and failed.

#include "app/helpers/security.h"
#include "app/screens/certificate_screen/certificate_screen.h"
#include "app/screens/installment_screen/installment_card.h"
#include "app/screens/installment_screen/installment_screen.h"
#include "app/screens/my_purchases/my_purchases.h"
#include "app/screens/my_web_view/my_web_view.h"
#include "app/ui/course_purchase/price_footer.h"
#include "app/ui/featured_discount_coupons/coupon_item.h"
#include "app/ui/purchases_card/purchases_card.h"
#include "tests/app/checkout_pages/checkout_samples.h"
#include "tests/app/screens/app_root_fixture.h"
#include "tests/support/run_task.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

using checkout_samples::couponJson;
using checkout_samples::purchaseWith;
using fixture::AppRootTest;
using ts::FakeReply;

constexpr std::chrono::seconds kPageTimeout{30};

class CheckoutPagesScreenshotsTest : public AppRootTest {
protected:
    void SetUp() override
    {
        AppRootTest::SetUp();
        server.on("GET", "/api/get/featured_discounts_by_courseid",
                  FakeReply::json({{"status", 200},
                                   {"data", tk::Json::array({couponJson("10", "0", "SAVE10"),
                                                             couponJson("0", "500", "FLAT500")})}}));
    }

    [[nodiscard]] QList<InstallmentCard*> cards() const { return window()->findChildren<InstallmentCard*>(); }

    // The page of `screen` once its web view has loaded, settled a moment.
    void settle() const
    {
        (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(600));
    }
};

TEST_F(CheckoutPagesScreenshotsTest, TheInstalmentsWithNoneAndARunChosen)
{
    start(new InstallmentScreen(checkout_samples::courseWithInstallments({0, 1, 1, 1}, 1)));
    ASSERT_TRUE(shows(QStringLiteral("Installment No 4")));
    captureWindow(QStringLiteral("checkout-installments-none"));
    QTest::mouseClick(cards().at(1), Qt::LeftButton);
    QTest::mouseClick(cards().at(2), Qt::LeftButton);
    captureWindow(QStringLiteral("checkout-installments-run"));
}

TEST_F(CheckoutPagesScreenshotsTest, TheBuyBarsWithTheCouponStrip)
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->addStretch();
    start(page);
    tk::Json json = checkout_samples::courseJson();
    column->addWidget(new PriceFooter(AllCourseData::fromJson(json)));
    json["price"] = "-10";
    json["showemipay"] = "0";
    column->addWidget(new PriceFooter(AllCourseData::fromJson(json)));
    ASSERT_TRUE(ts::waitFor([&] { return window()->findChildren<CouponItem*>().size() == 4; }));
    captureWindow(QStringLiteral("checkout-price-footers"));
}

TEST_F(CheckoutPagesScreenshotsTest, AVariedPurchasesList)
{
    const tk::Json purchases = tk::Json::array({
        purchaseWith({{"invoice_url", Security::encryptField(QStringLiteral("https://x.example/i")).toStdString()},
                      {"certificate_url", "abc:def"}},
                     {{"extended_validity", "6"}, {"extended_validity_price", "499"}, {"showemipay", "1"}})
            .toJson(),
        purchaseWith({{"subscription_status", "ACTIVE"}}, {{"course_name", "Biology Crash Course"}}).toJson(),
        purchaseWith({{"subscription_status", "CANCELLED"},
                      {"enddatetime", "2025-03-05 10:00:00"},
                      {"testseriesdt", tk::Json::array({{{"title", "NEET Full Mock Series"}}})}},
                     {{"type", "exam"}})
            .toJson(),
    });
    server.on("GET", "/api/get/get_all_purchases", FakeReply::json({{"status", 200}, {"data", purchases}}));
    start(new MyPurchases(QStringLiteral("Invoices")));
    // A phone's shape, which shows more than one card.
    window()->resize(420, 1000);
    ASSERT_TRUE(shows(QStringLiteral("Extend the purchase for 6 months")));
    captureWindow(QStringLiteral("checkout-my-purchases"));
}

// The page opens the deciphered address; its button saves the PDF where the
// save dialog says and tells the path; a dismissed dialog says nothing, a
// failed download that it failed.
TEST_F(CheckoutPagesScreenshotsTest, TheCertificatePageExportsItsPdf)
{
    server.on("GET", "/certificate",
              FakeReply::text("<html><head><title>Certificate</title></head><body style=\"font-family: sans-serif\">"
                              "<h1>Certificate of Completion</h1><p>Awarded to Aarav Sharma for NEET Dropper Batch "
                              "2026.</p></body></html>")
                  .withHeader("Content-Type", "text/html"));
    server.on("GET", "/missing", FakeReply::empty(404));
    const QTemporaryDir folder;
    QString answer;
    QStringList offered;
    const auto chooser = [&](const QWidget*, const QString& suggested) {
        offered.append(suggested);
        return answer;
    };
    start(new QWidget);
    const QString address = server.url(QStringLiteral("certificate")).toString();
    auto* page = new CertificateScreen(Security::encryptField(address), chooser);
    (void)m_navigator->push(tk::pageRoute(page));
    ASSERT_TRUE(ts::waitFor(
        [&] {
            const MyWebView* view = page->findChild<MyWebView*>();
            return view && view->webView() && !view->isLoading();
        },
        kPageTimeout));
    settle();
    captureWindow(QStringLiteral("checkout-certificate-page"));
    auto* download = page->findChild<QPushButton*>(QStringLiteral("certificateDownload"));
    ASSERT_TRUE(download);

    answer = folder.filePath(QStringLiteral("chosen.pdf"));
    download->click();
    ASSERT_TRUE(shows(QStringLiteral("Certificate exported successfully : \n") + answer + u' '));
    ASSERT_EQ(offered.size(), 1);
    EXPECT_EQ(offered.front(), QStringLiteral("Certificate.pdf"));
    QFile saved(answer);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("Certificate of Completion"));
    m_navigator->pop();

    answer.clear();
    ts::runTask(page->exportCertificate());
    EXPECT_EQ(offered.size(), 2);
    EXPECT_EQ(routeNames().size(), 2);

    auto* failing = new CertificateScreen(Security::encryptField(server.url(QStringLiteral("missing")).toString()),
                                          [&](const QWidget*, const QString&) { return folder.filePath("x.pdf"); });
    (void)m_navigator->push(tk::pageRoute(failing));
    ts::runTask(failing->exportCertificate());
    EXPECT_TRUE(shows(QStringLiteral("Error exporting Certificate")));
    EXPECT_FALSE(QFile::exists(folder.filePath("x.pdf")));
}

} // namespace
