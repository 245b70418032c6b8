// Checkout: the payment entry's offer and sheets, coupons, the stand-in
// gateways' pages and the payment code, a course's plans, subscriptions,
// upsells and instalments, a free claim, and the invoices.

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

    // The plan sheet a purchase opens with, titled `sheet`: its first plan,
    // then "Proceed".
    [[nodiscard]] ::testing::AssertionResult
    proceedWithTheFirstPlan(const QString& sheet = QStringLiteral("Choose Your Plan"))
    {
        if (!waitForText(sheet))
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

    // From Home, All Batches' `course`, its "View Details" and "Buy Now",
    // and the first plan of its plan sheet, titled `sheet`, up to the
    // payment sheet: the course offers no add-on.
    [[nodiscard]] ::testing::AssertionResult
    reachThePaymentSheetOf(const QString& course, const QString& sheet = QStringLiteral("Choose Your Plan"))
    {
        if (!openAllBatches() || !scrollUntilShown(course))
            return ::testing::AssertionFailure() << "All Batches did not list " << course.toStdString();
        if (::testing::AssertionResult tapped = tapOnCard(course, QStringLiteral("View Details")); !tapped)
            return tapped;
        if (!waitForText(QStringLiteral("Buy Now")))
            return ::testing::AssertionFailure() << "the course page showed no Buy Now";
        if (::testing::AssertionResult tapped = ts::clickText(m_window.get(), QStringLiteral("Buy Now")); !tapped)
            return tapped;
        if (::testing::AssertionResult proceeded = proceedWithTheFirstPlan(sheet); !proceeded)
            return proceeded;
        return reachedThePaymentSheet();
    }

    // The payment sheet's "Pay Online", and in the stand-in gateway's page it
    // opens, titled `page`, of which `shot` is a screenshot, the button named
    // by `button`'s letter, or with Enter the Pay the page focuses. With
    // `order`, the page is first found to show it, by a selection that may
    // take the focus off Pay.
    void payOnlineInTheGatewaysPage(const QString& page, const QString& shot, const QString& order = {},
                                    Qt::Key button = Qt::Key_Return)
    {
        ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Pay Online")));
        ASSERT_TRUE(firstShown(QStringLiteral("CommonPayment"))) << "Pay Online opened no checkout";
        QWidget* gateway = webPageTitled(page);
        ASSERT_TRUE(gateway) << "the stand-in gateway's page did not open";
        settle();
        screenshot(shot);
        if (!order.isEmpty()) {
            ASSERT_TRUE(selectAllOf(gateway, order)) << "the gateway's page does not show " << order.toStdString();
        }
        QTest::keyClick(gateway->focusProxy() ? gateway->focusProxy() : gateway, button);
        EXPECT_TRUE(platformLogged(QStringLiteral("POST /pages/gateway-result -> 200")));
    }

    // From Home, the course sold by subscription, its first plan and "Pay
    // Online", whose stand-in Razorpay page shows the subscription and is
    // left by `button`; `shot` is a screenshot of the page.
    void settleTheSubscriptionInItsGatewaysPage(Qt::Key button, const QString& shot)
    {
        ASSERT_TRUE(reachThePaymentSheetOf(QStringLiteral("JEE Main 2027 — Revision Batch"),
                                           QStringLiteral("Choose Your Subscription Plan")));
        payOnlineInTheGatewaysPage(QStringLiteral("Demo Razorpay"), shot, QStringLiteral("Order sub_"), button);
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
    ASSERT_TRUE(reachThePaymentSheetOf(QStringLiteral("JEE Main 2026 — Foundation Batch")));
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

// A course sold by subscription, bought from All Batches through its
// subscription plan sheet and the stand-in Razorpay page, which shows the
// subscription: once paid there, the app asks the platform about the
// subscription and only then goes to the success screen, which is Home in
// this flavor.
TEST_F(E2eStartup, APaidSubscriptionIsConfirmedByThePlatformBeforeTheSuccessScreen)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    settleTheSubscriptionInItsGatewaysPage(Qt::Key_P, QStringLiteral("183-subscription-razorpay-page"));
    ASSERT_FALSE(HasFatalFailure());
    const QRegularExpression statusAsked(QStringLiteral(R"(GET /\S*payments/orders/sub_[A-Za-z0-9_-]+/status -> 200)"));
    EXPECT_TRUE(
        ts::waitFor([&] { return statusAsked.match(QString::fromUtf8(m_platform->log())).hasMatch(); }, kStartTimeout))
        << "the paid subscription was not asked about: " << m_platform->log().right(1500).toStdString();
    const bool home = waitForText(QStringLiteral("Hello, Aarav Sharma"), ts::TextMatch::Contains);
    settle();
    screenshot(QStringLiteral("184-subscription-paid-home"));
    ASSERT_TRUE(home) << "the paid subscription did not lead to the success screen";
    EXPECT_FALSE(visibleNamed(QStringLiteral("CommonPayment"))) << "the checkout stayed";
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("Oops.. Payment Unsuccessful")));
}

// The same subscription failed on the stand-in Razorpay page: the app says
// the payment was unsuccessful over the course's page and never goes on to
// the success screen.
TEST_F(E2eStartup, AFailedSubscriptionShowsTheFailureAndNoSuccess)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    settleTheSubscriptionInItsGatewaysPage(Qt::Key_F, QStringLiteral("185-failing-subscription-razorpay-page"));
    ASSERT_FALSE(HasFatalFailure());
    const bool failed = waitForText(QStringLiteral("Oops.. Payment Unsuccessful"));
    settle();
    screenshot(QStringLiteral("186-subscription-payment-failed"));
    ASSERT_TRUE(failed) << "the failed subscription was not said to be unsuccessful";
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("Transaction Successful")));
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("Hello, Aarav Sharma"), ts::TextMatch::Contains))
        << "the failed subscription led to the success screen";
}

} // namespace
