// Checkout: the payment entry's offer and sheets, coupons, the stand-in
// gateways' pages and the payment code, a course's plans, upsells and
// instalments, a free claim, and the invoices.

#include "tests/e2e/e2e_fixture.h"

#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QUrl>

namespace {

class E2eStartup : public E2eFixture {
protected:
    // Skips the payment entry's test-pass offer when it makes one.
    [[nodiscard]] bool skipAnyTestPassOffer()
    {
        if (!shownNamed(QStringLiteral("TestpassPaymentDialog")))
            return true;
        return ts::clickText(m_window->findChild<QWidget*>(QStringLiteral("TestpassPaymentDialog")),
                             QStringLiteral("Skip"));
    }

    // From Home, Home's tests tile, the NEET series for sale and its
    // banner's "Buy Now" up to the test-pass offer; with `seriesShot`, a
    // screenshot of the series' page by that name.
    [[nodiscard]] ::testing::AssertionResult openTheTestPassOffer(const QString& seriesShot = {})
    {
        const QString series = QStringLiteral("NEET 2027 — Chapter-wise Tests");
        if (!waitForText(QStringLiteral("Hello, Aarav Sharma"), ts::TextMatch::Contains) ||
            !tapTile(QStringLiteral("Test Series")) || !waitForText(series))
            return ::testing::AssertionFailure() << "the tests tile did not list " << series.toStdString();
        if (::testing::AssertionResult tapped = ts::clickText(m_window.get(), series); !tapped)
            return tapped;
        if (!waitForText(QStringLiteral("Buy Now")))
            return ::testing::AssertionFailure() << "the series for sale showed no purchase banner";
        if (!seriesShot.isEmpty()) {
            settle();
            screenshot(seriesShot);
        }
        if (::testing::AssertionResult tapped = ts::clickText(m_window.get(), QStringLiteral("Buy Now")); !tapped)
            return tapped;
        if (!shownNamed(QStringLiteral("TestpassPaymentDialog")))
            return ::testing::AssertionFailure() << "Buy Now offered no test pass";
        return ::testing::AssertionSuccess();
    }

    // From Home, Home's "My Courses" tile and its "All Batches" tab, once it
    // lists the course sold through Razorpay.
    bool openAllBatches()
    {
        if (!tapTile(QStringLiteral("My Courses")))
            return false;
        QTabBar* batchTabs = shownTabBarWith(QStringLiteral("All Batches"));
        if (!batchTabs)
            return false;
        tapTabOf(batchTabs, QStringLiteral("All Batches"));
        return waitForText(QStringLiteral("JEE Main 2026 — Crash Course"));
    }

    // The first shown widget named `name`, once one shows.
    [[nodiscard]] QWidget* firstShown(const QString& name) const
    {
        QWidget* found = nullptr;
        (void)ts::waitFor([&] {
            for (QWidget* each : m_window->findChildren<QWidget*>(name))
                found = !found && each->isVisible() ? each : found;
            return found != nullptr;
        });
        return found;
    }

    // The plan sheet a purchase opens with: its first plan, then "Proceed".
    [[nodiscard]] ::testing::AssertionResult proceedWithTheFirstPlan()
    {
        if (!waitForText(QStringLiteral("Choose Your Plan")))
            return ::testing::AssertionFailure() << "the purchase did not start";
        QWidget* plan = firstShown(QStringLiteral("planRow"));
        if (!plan)
            return ::testing::AssertionFailure() << "the plan sheet shows no plan";
        QTest::mouseClick(plan, Qt::LeftButton, {}, plan->rect().center());
        return ts::clickText(m_window.get(), QStringLiteral("Proceed"));
    }

    // The payment sheet, past any test-pass offer.
    [[nodiscard]] ::testing::AssertionResult reachedThePaymentSheet()
    {
        if (!skipAnyTestPassOffer() || !shownNamed(QStringLiteral("IndividualPaymentDialog")))
            return ::testing::AssertionFailure() << "no payment sheet showed";
        return ::testing::AssertionSuccess();
    }

    // The payment sheet's "Pay Online", and "Pay" in the stand-in gateway's
    // page it opens, titled `page`, of which `shot` is a screenshot.
    void payOnlineInTheGatewaysPage(const QString& page, const QString& shot)
    {
        ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Pay Online")));
        ASSERT_TRUE(firstShown(QStringLiteral("CommonPayment"))) << "Pay Online opened no checkout";
        QWidget* gateway = webPageTitled(page);
        ASSERT_TRUE(gateway) << "the stand-in gateway's page did not open";
        settle();
        screenshot(shot);
        QTest::keyClick(gateway->focusProxy() ? gateway->focusProxy() : gateway, Qt::Key_Return);
        EXPECT_TRUE(platformLogged(QStringLiteral("POST /pages/gateway-result -> 200")));
    }
};

// A test series bought through the payment entry: the banner of a series
// for sale offers the test pass, the sheet shows it with the series and
// takes the platform's coupon, and "Pay Online" opens the checkout, whose
// stand-in page of the institute's gateway (Cashfree) takes the payment and
// leads Home (the pending
// purchase is answered late, so the busy page stays a while). A second
// purchase's failed payment cancels its order and shows the failure dialog.
TEST_F(E2eStartup, ATestSeriesIsBoughtThroughTheOfferTheSheetACouponAndTheGatewaysPage)
{
    startApp({QStringLiteral("--fault"), QStringLiteral("post/purchaseapiv5=slow")}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    const QString home = QStringLiteral("Hello, Aarav Sharma");
    ASSERT_TRUE(waitForText(home, ts::TextMatch::Contains));
    ASSERT_TRUE(openTheTestPassOffer(QStringLiteral("120-test-series-for-sale")));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Biology Chapter Test 1")));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Skip")));
    settle();
    screenshot(QStringLiteral("121-test-pass-offer"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Add")));

    ASSERT_TRUE(shownNamed(QStringLiteral("IndividualPaymentDialog"))) << "no payment sheet";
    ASSERT_TRUE(waitForText(QStringLiteral("₹ 1298.0"))) << "the sheet's total is not the series and the pass";
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("+ ₹ 499.0")));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Use Credits")));
    screenshot(QStringLiteral("122-payment-sheet"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("  Apply Coupon  ")));
    ASSERT_TRUE(waitForText(QStringLiteral("Discount Coupon")));
    ASSERT_TRUE(ts::typeInto(m_window.get(), QStringLiteral("Discount Coupon"), QStringLiteral("new10")));
    screenshot(QStringLiteral("123-payment-sheet-coupon-entry"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Apply")));
    ASSERT_TRUE(waitForText(QStringLiteral("Coupon Applied Successfully - "), ts::TextMatch::Contains))
        << "the platform's coupon was not applied";
    EXPECT_TRUE(platformLogged(QStringLiteral("GET /api/get/discount_coupon")));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("-  ₹ 80.0")));
    screenshot(QStringLiteral("124-payment-sheet-coupon-applied"));

    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Pay Online")));
    ASSERT_TRUE(shownNamed(QStringLiteral("CommonPayment"))) << "Pay Online opened no checkout";
    settle();
    screenshot(QStringLiteral("125-checkout-busy"));
    QWidget* gateway = webPageTitled(QStringLiteral("Demo Cashfree"));
    ASSERT_TRUE(gateway) << "the stand-in Cashfree page did not open";
    settle();
    screenshot(QStringLiteral("126-checkout-cashfree-page"));
    QTest::keyClick(gateway->focusProxy() ? gateway->focusProxy() : gateway, Qt::Key_Return);
    EXPECT_TRUE(platformLogged(QStringLiteral("POST /pages/gateway-result -> 200")));
    EXPECT_TRUE(platformLogged(QStringLiteral("/status -> 200"))) << "the paid order's state was not asked";
    ASSERT_TRUE(waitForText(home, ts::TextMatch::Contains)) << "the paid purchase did not lead Home";
    settle();
    screenshot(QStringLiteral("127-checkout-paid-home"));
    EXPECT_FALSE(m_platform->log().contains("/cancel -> ")) << "a paid order was cancelled";

    ASSERT_TRUE(openTheTestPassOffer());
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Skip")));
    ASSERT_TRUE(shownNamed(QStringLiteral("IndividualPaymentDialog")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Pay Online")));
    gateway = webPageTitled(QStringLiteral("Demo Cashfree"));
    ASSERT_TRUE(gateway);
    settle();
    QTest::keyClick(gateway->focusProxy() ? gateway->focusProxy() : gateway, Qt::Key_F);
    EXPECT_TRUE(platformLogged(QStringLiteral("/cancel -> 200")))
        << "the failed payment's order was not cancelled: " << m_platform->log().right(1500).toStdString();
    ASSERT_TRUE(waitForText(QStringLiteral("Oops.. Payment Unsuccessful")));
    screenshot(QStringLiteral("128-checkout-payment-failed"));
}

// The same series paid by its payment code: the sheet's "Scan Qr" opens the
// platform's code with its time, the platform is told the money has
// arrived, and the app says so and goes home.
TEST_F(E2eStartup, ATestSeriesIsPaidByItsPaymentCodeFromTheSheet)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    ASSERT_TRUE(openTheTestPassOffer());
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Skip")));
    ASSERT_TRUE(shownNamed(QStringLiteral("IndividualPaymentDialog")));
    ASSERT_TRUE(waitForText(QStringLiteral("₹ 799.0")));
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("Testpass"))) << "a skipped pass is on the sheet";
    screenshot(QStringLiteral("130-payment-sheet-without-test-pass"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Scan Qr")));
    ASSERT_TRUE(ts::waitFor(
        [&] {
            const QWidget* code = m_window->findChild<QWidget*>(QStringLiteral("qrCodePicture"));
            return code && code->isVisible();
        },
        kStartTimeout))
        << "the payment code did not show";
    ASSERT_TRUE(waitForText(QStringLiteral("04:5"), ts::TextMatch::Contains)) << "the time did not run";
    screenshot(QStringLiteral("131-qr-payment-code"));
    EXPECT_TRUE(platformLogged(QStringLiteral("POST /api/post/createQRCodeForPayment -> 200")));

    const QRegularExpression pictureLine(QStringLiteral(R"(GET /qr-codes/([A-Za-z0-9_-]+)\.png -> 200)"));
    const QRegularExpressionMatch picture = pictureLine.match(QString::fromUtf8(m_platform->log()));
    ASSERT_TRUE(picture.hasMatch()) << "the app did not fetch the code";
    QNetworkAccessManager network;
    const QUrl paid(m_platform->origin() + QStringLiteral("/control/qr-paid?qrCodeId=") + picture.captured(1));
    QNetworkRequest control(paid);
    control.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply* reply = network.post(control, QByteArray());
    ASSERT_TRUE(ts::waitFor([reply] { return reply->isFinished(); }, kStartTimeout));
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    reply->deleteLater();

    ASSERT_TRUE(waitForText(QStringLiteral("Payment successful"))) << "the paid session was not noticed";
    screenshot(QStringLiteral("132-qr-payment-successful"));
    ASSERT_TRUE(waitForText(QStringLiteral("Hello, Aarav Sharma"), ts::TextMatch::Contains)) << "not back on Home";
    EXPECT_TRUE(ts::waitFor([&] { return !m_window->findChild<QWidget*>(QStringLiteral("QRCodePaymentScreen")); },
                            kStartTimeout))
        << "the payment page stayed";
    screenshot(QStringLiteral("133-qr-payment-paid-home"));
}

// A course with validity plans and upsell courses bought from All Batches:
// "View Details", "Buy Now", a plan chosen in its sheet and an upsell course
// ticked in the next lead to the payment sheet, whose "Pay Online" opens the
// checkout; the stand-in Razorpay page takes the payment and the app goes
// Home. There a free course of All Batches is claimed, which leads Home too.
TEST_F(E2eStartup, AllBatchesBuysACourseThroughItsSheetsAndClaimsAFreeOne)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    const QString home = QStringLiteral("Hello, Aarav Sharma");
    ASSERT_TRUE(openAllBatches());
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("View Details")));
    ASSERT_TRUE(waitForText(QStringLiteral("Buy Now")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Buy Now")));

    ASSERT_TRUE(waitForText(QStringLiteral("Choose Your Plan"))) << "the plan sheet did not open";
    QWidget* plan = firstShown(QStringLiteral("planRow"));
    ASSERT_TRUE(plan);
    QTest::mouseClick(plan, Qt::LeftButton, {}, plan->rect().center());
    screenshot(QStringLiteral("140-purchase-plan-sheet"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Proceed")));

    ASSERT_TRUE(waitForText(QStringLiteral("Proceed to Payment"))) << "the upsell sheet did not open";
    QWidget* upsellRow = firstShown(QStringLiteral("upsellRow"));
    // The row's tap target is its box.
    QWidget* upsell = upsellRow ? upsellRow->findChild<QFrame*>() : nullptr;
    ASSERT_TRUE(upsell);
    QTest::mouseClick(upsell, Qt::LeftButton, {}, upsell->rect().center());
    EXPECT_TRUE(waitForText(QStringLiteral("₹3998")));
    screenshot(QStringLiteral("141-purchase-upsell-sheet"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Proceed to Payment")));

    // The payment entry may offer the test pass first.
    if (QWidget* offer = firstShown(QStringLiteral("TestpassPaymentDialog"))) {
        ASSERT_TRUE(ts::clickText(offer, QStringLiteral("Skip")));
    }
    ASSERT_TRUE(firstShown(QStringLiteral("IndividualPaymentDialog"))) << "the purchase reached no payment sheet";
    settle();
    screenshot(QStringLiteral("142-purchase-payment-sheet"));
    payOnlineInTheGatewaysPage(QStringLiteral("Demo Razorpay"), QStringLiteral("143-purchase-razorpay-page"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitForText(home, ts::TextMatch::Contains)) << "the paid purchase did not lead Home";
    screenshot(QStringLiteral("144-purchase-paid-home"));

    ASSERT_TRUE(openAllBatches());
    ASSERT_TRUE(scrollUntilShown(QStringLiteral("Buy for Free")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Buy for Free")));
    EXPECT_TRUE(platformLogged(QStringLiteral("POST /api/post/add_free_purchase -> 200")));
    const auto batchesShown = [this] {
        for (const QTabBar* bar : m_window->findChildren<QTabBar*>())
            for (int index = 0; bar->isVisible() && index < bar->count(); ++index)
                if (bar->tabText(index) == u"All Batches")
                    return true;
        return false;
    };
    EXPECT_TRUE(ts::waitFor([&] { return !batchesShown(); }, kStartTimeout)) << "the claimed course's page stayed";
    ASSERT_TRUE(waitForText(home, ts::TextMatch::Contains)) << "the claimed course did not lead Home";
    screenshot(QStringLiteral("145-free-course-claimed-home"));
}

// A course's featured coupon: its "Apply" on the course page leads through
// the purchase's sheets to the payment sheet with the coupon applied.
TEST_F(E2eStartup, AFeaturedCouponReachesThePaymentSheetApplied)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    ASSERT_TRUE(openAllBatches());
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("View Details")));
    ASSERT_TRUE(waitForText(QStringLiteral("NEW10"))) << "the course page showed no featured coupons";
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("₹300 off")));
    settle();
    screenshot(QStringLiteral("173-course-details-coupons"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Apply")));

    ASSERT_TRUE(proceedWithTheFirstPlan());
    ASSERT_TRUE(waitForText(QStringLiteral("Proceed to Payment")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Proceed to Payment")));
    ASSERT_TRUE(reachedThePaymentSheet());
    ASSERT_TRUE(waitForText(QStringLiteral("Coupon Applied Successfully - "), ts::TextMatch::Contains))
        << "the featured coupon was not applied";
    EXPECT_TRUE(platformLogged(QStringLiteral("GET /api/get/discount_coupon")));
    settle();
    screenshot(QStringLiteral("174-featured-coupon-applied"));
}

// The dropper batch, not bought, is sold in instalments: its overview's
// buy bar opens the instalments, where a run is chosen and bought.
TEST_F(E2eStartup, AnUnboughtFolderCourseIsBoughtInInstalments)
{
    startApp();
    signInToHome();
    ASSERT_TRUE(tapTile(QStringLiteral("NEET 2027 Course")));
    ASSERT_TRUE(waitForText(QStringLiteral("NEET Dropper Batch")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("NEET Dropper Batch")));
    ASSERT_TRUE(waitForText(QStringLiteral("Buy with EMI"))) << "the overview showed no buy bar";
    EXPECT_TRUE(waitForText(QStringLiteral("DROPPER15")));
    settle();
    screenshot(QStringLiteral("175-overview-price-footer"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Buy with EMI")));
    ASSERT_TRUE(waitForText(QStringLiteral("With Installment")));
    ASSERT_TRUE(waitForText(QStringLiteral("Installment No 3")));
    const QList<QWidget*> cards = m_window->findChildren<QWidget*>(QStringLiteral("InstallmentCard"));
    ASSERT_EQ(cards.size(), 3);
    for (QWidget* card : {cards.at(0), cards.at(1)})
        QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
    settle();
    screenshot(QStringLiteral("176-installments-run"));
    // The overview's own "Buy Now" lies under the instalment screen.
    ASSERT_TRUE(
        ts::clickText(m_window->findChild<QWidget*>(QStringLiteral("InstallmentScreen")), QStringLiteral("Buy Now")));
    ASSERT_TRUE(reachedThePaymentSheet()) << "the instalments reached no payment sheet";
    EXPECT_TRUE(waitForText(QStringLiteral("₹ 2500.0"), ts::TextMatch::Contains));
    settle();
    screenshot(QStringLiteral("177-installments-payment-sheet"));
}

// The drawer's "Invoices" lists the demo student's purchases: an invoice
// opens in the in-app page from its enciphered address, with the purchase's
// item and total, and back on the list a validity extension opens the
// payment sheet.
TEST_F(E2eStartup, TheInvoicesListOpensAnInvoiceAndAnExtensionReachesTheSheet)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    ASSERT_TRUE(openFromDrawer(QStringLiteral("Invoices")));
    ASSERT_TRUE(waitForText(QStringLiteral("JEE Main Complete Batch"))) << "the purchases did not show";
    EXPECT_TRUE(platformLogged(QStringLiteral("GET /api/get/get_all_purchases")));
    settle();
    screenshot(QStringLiteral("170-my-purchases"));

    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("View Invoice")));
    QWidget* invoice = webPageTitled(QStringLiteral("Invoice"));
    ASSERT_TRUE(invoice) << "the invoice page did not open";
    // The purchase's item and what it came to, as the page shows them.
    EXPECT_TRUE(selectAllOf(invoice, QStringLiteral("JEE Main Complete Batch"))) << "the invoice names no item";
    EXPECT_TRUE(selectAllOf(invoice, QStringLiteral("Total\t₹ 2999.0"))) << "the invoice shows no total";
    settle();
    screenshot(QStringLiteral("171-invoice-page"));
    pressBack();
    const QPointer<QWidget> shownInvoice = invoice;
    ASSERT_TRUE(ts::waitFor([&] { return !shownInvoice || !shownInvoice->isVisible(); }, kStartTimeout));

    ASSERT_TRUE(waitForText(QStringLiteral("Extend the purchase for 6 months")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Extend the purchase for 6 months")));
    ASSERT_TRUE(reachedThePaymentSheet()) << "the extension reached no payment sheet";
    EXPECT_TRUE(waitForText(QStringLiteral("₹ 499.0"), ts::TextMatch::Contains));
    settle();
    screenshot(QStringLiteral("172-extension-payment-sheet"));
}

// A course with Telegram connect, bought from All Batches through its plan
// sheet and the stand-in page of the institute's gateway (Cashfree): once
// paid, the app says so and the Telegram dialog shows the course's invite
// link, whose copy button puts it on the clipboard; closing the dialog leads
// to the success screen, which is Home in this flavor.
TEST_F(E2eStartup, ACourseWithTelegramConnectShowsItsInviteLinkOncePaid)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    ASSERT_TRUE(openAllBatches());
    const QString course = QStringLiteral("JEE Main 2026 — Foundation Batch");
    ASSERT_TRUE(scrollUntilShown(course));
    ASSERT_TRUE(tapOnCard(course, QStringLiteral("View Details")));
    ASSERT_TRUE(waitForText(QStringLiteral("Buy Now")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Buy Now")));
    ASSERT_TRUE(proceedWithTheFirstPlan());
    // This course offers no add-on, so the plan leads to the payment sheet.
    ASSERT_TRUE(reachedThePaymentSheet());
    payOnlineInTheGatewaysPage(QStringLiteral("Demo Cashfree"), QStringLiteral("178-telegram-course-cashfree-page"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(platformLogged(QStringLiteral("/status -> 200"))) << "the paid order's state was not asked";

    ASSERT_TRUE(shownNamed(QStringLiteral("PostPaymentTelegramLinkDialog"))) << "no Telegram dialog after the payment";
    const bool announced = waitForText(QStringLiteral("Transaction Successful"));
    screenshot(QStringLiteral("179-telegram-dialog-payment-successful"));
    EXPECT_TRUE(announced) << "the payment was not said to be successful";
    const QString link = QStringLiteral("https://t.me/+LindmarDemo204");
    const bool linked = waitForText(link);
    screenshot(QStringLiteral("180-telegram-dialog-invite-link"));
    ASSERT_TRUE(linked) << "the dialog showed no invite link";
    QWidget* copy = visibleNamed(QStringLiteral("telegramLinkCopy"));
    ASSERT_TRUE(copy) << "the link has no copy button";
    QTest::mouseClick(copy, Qt::LeftButton, {}, copy->rect().center());
    const bool copied = waitForText(QStringLiteral("Link copied to clipboard!"));
    screenshot(QStringLiteral("181-telegram-dialog-link-copied"));
    EXPECT_TRUE(copied) << "the copy was not confirmed";
    EXPECT_EQ(QGuiApplication::clipboard()->text(), link);

    QWidget* close = visibleNamed(QStringLiteral("telegramDialogClose"));
    ASSERT_TRUE(close) << "the dialog has no close button";
    QTest::mouseClick(close, Qt::LeftButton, {}, close->rect().center());
    const bool home = waitForText(QStringLiteral("Hello, Aarav Sharma"), ts::TextMatch::Contains);
    screenshot(QStringLiteral("182-telegram-dialog-closed-home"));
    ASSERT_TRUE(home) << "closing the dialog did not lead to the success screen";
    EXPECT_FALSE(visibleNamed(QStringLiteral("PostPaymentTelegramLinkDialog"))) << "the dialog stayed";
}

} // namespace
