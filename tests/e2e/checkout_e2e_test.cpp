// Checkout: the payment entry's offer and sheets, coupons, the stand-in
// gateways' pages and the payment code, a course's plans, subscriptions,
// upsells and instalments, a free claim, and the invoices.

#include "tests/e2e/e2e_fixture.h"

#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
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

    // The app on a platform whose log is kept, signed in and at Home.
    void startSignedIn()
    {
        startApp({}, ts::PlatformProcess::Log::Keep);
        signInToHome();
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
        if (::testing::AssertionResult started = startBuyingFromAllBatches(course); !started)
            return started;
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

    // The payment sheet's breakdown as it shows: "label value" per line.
    [[nodiscard]] QStringList sheetLines() const
    {
        QStringList lines;
        for (const QWidget* line : m_window->findChildren<QWidget*>(QStringLiteral("paymentSheetLine"))) {
            if (line->isVisible())
                lines.append(ts::textsOf(line).join(u' '));
        }
        return lines;
    }

    // Once the sheet's "Total" reads `total` ("₹ 3752.0"): the amount the
    // gateway's page must ask for ("INR 3752.00").
    [[nodiscard]] std::optional<QString> gatewayAmountOnceTheSheetTotals(const QString& total)
    {
        const QString line = QStringLiteral("Total ") + total;
        if (!ts::waitFor([&] { return sheetLines().contains(line); }, kStartTimeout)) {
            ADD_FAILURE() << "the sheet shows " << sheetLines().join(QStringLiteral(" | ")).toStdString() << ", not "
                          << line.toStdString();
            return std::nullopt;
        }
        return QStringLiteral("INR ") + QString::number(total.section(u' ', -1).toDouble(), 'f', 2);
    }

    // From Home, All Batches' `course`, "View Details" and "Buy Now".
    [[nodiscard]] ::testing::AssertionResult startBuyingFromAllBatches(const QString& course)
    {
        if (!openAllBatches() || !scrollUntilShown(course))
            return ::testing::AssertionFailure() << "All Batches did not list " << course.toStdString();
        if (::testing::AssertionResult tapped = tapOnCard(course, QStringLiteral("View Details")); !tapped)
            return tapped;
        if (!waitForText(QStringLiteral("Buy Now")))
            return ::testing::AssertionFailure() << "the course page showed no Buy Now";
        return ts::clickText(m_window.get(), QStringLiteral("Buy Now"));
    }

    // From Home, the notes course from All Batches to its payment sheet,
    // with its printed notes added ("Add") or left out ("Skip") on the
    // add-on sheet, pictured as `addOnShot` when one is named.
    [[nodiscard]] ::testing::AssertionResult notesCourseSheetAfter(const QString& choice, const QString& addOnShot = {})
    {
        if (::testing::AssertionResult started =
                startBuyingFromAllBatches(QStringLiteral("JEE Main 2027 — Test Series & Notes"));
            !started)
            return started;
        if (!waitForText(QStringLiteral("Get special discount on book(s)")))
            return ::testing::AssertionFailure() << "the add-on sheet did not open";
        if (!addOnShot.isEmpty()) {
            settle();
            screenshot(addOnShot);
        }
        if (::testing::AssertionResult chosen = ts::clickText(m_window.get(), choice); !chosen)
            return chosen;
        return reachedThePaymentSheet();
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
    startSignedIn();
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

// The crash course bought as a buyer would: a validity plan, an add-on
// course, the NEW10 coupon, and Razorpay's page asking for the sheet's very
// total. Once paid the app says so, shows the course's Telegram invite
// link, and the course is in My Courses for the rest of the run.
TEST_F(E2eStartup, APlanACouponAndAnAddOnArePaidAtTheSheetsTotalAndTheCourseIsBought)
{
    startSignedIn();
    const QString course = QStringLiteral("JEE Main 2026 — Crash Course");
    ASSERT_TRUE(startBuyingFromAllBatches(course));
    ASSERT_TRUE(waitForText(QStringLiteral("Choose Your Plan"))) << "the plan sheet did not open";
    // Proceed with no plan says what is missing.
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Proceed")));
    EXPECT_TRUE(waitForText(QStringLiteral("Please choose a plan to proceed.")));
    QWidget* plan = firstShown(QStringLiteral("planRow"));
    ASSERT_TRUE(plan);
    QTest::mouseClick(plan, Qt::LeftButton, {}, plan->rect().center());
    screenshot(QStringLiteral("140-purchase-plan-sheet"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Proceed")));

    ASSERT_TRUE(waitForText(QStringLiteral("Add more to your purchase"))) << "the upsell sheet did not open";
    QWidget* upsellRow = firstShown(QStringLiteral("upsellRow"));
    // The row's tap target is its box.
    QWidget* upsell = upsellRow ? upsellRow->findChild<QFrame*>() : nullptr;
    ASSERT_TRUE(upsell);
    QTest::mouseClick(upsell, Qt::LeftButton, {}, upsell->rect().center());
    EXPECT_TRUE(waitForText(QStringLiteral("₹3998")));
    screenshot(QStringLiteral("141-purchase-upsell-sheet"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Proceed to Payment")));
    ASSERT_TRUE(reachedThePaymentSheet());

    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("  Apply Coupon  ")));
    ASSERT_TRUE(waitForText(QStringLiteral("Discount Coupon")));
    // The sheet's own "Apply": the course page's coupon cards below it have
    // theirs. An empty code is not sent.
    QWidget* sheet = firstShown(QStringLiteral("IndividualPaymentDialog"));
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(ts::clickText(sheet, QStringLiteral("Apply")));
    EXPECT_TRUE(waitForText(QStringLiteral("Please enter a coupon code.")));
    EXPECT_FALSE(m_platform->log().contains("GET /api/get/discount_coupon")) << "an empty code was sent";
    ASSERT_TRUE(ts::typeInto(sheet, QStringLiteral("Discount Coupon"), QStringLiteral("new10")));
    ASSERT_TRUE(ts::clickText(sheet, QStringLiteral("Apply")));
    ASSERT_TRUE(waitForText(QStringLiteral("Coupon Applied Successfully - 10% off for new students")));
    const std::optional<QString> amount = gatewayAmountOnceTheSheetTotals(QStringLiteral("₹ 3752.0"));
    ASSERT_TRUE(amount);
    EXPECT_EQ(sheetLines(), (QStringList{"Price ₹ 2541.0", "GST ₹ 458.0", "Discount -  ₹ 300.0",
                                         "Internet Handling Fees + ₹ 54.0", "Add Ons + ₹ 999.0", "Total ₹ 3752.0"}));
    settle();
    screenshot(QStringLiteral("142-purchase-payment-sheet"));
    payOnlineInTheGatewaysPage(QStringLiteral("Demo Razorpay"), QStringLiteral("143-purchase-razorpay-page"), *amount);
    ASSERT_FALSE(HasFatalFailure());

    ASSERT_TRUE(shownNamed(QStringLiteral("PostPaymentTelegramLinkDialog"))) << "no Telegram dialog after the payment";
    EXPECT_TRUE(waitForText(QStringLiteral("Transaction Successful"))) << "the payment was not said to be successful";
    ASSERT_TRUE(waitForText(QStringLiteral("https://t.me/+LindmarDemo202"))) << "the dialog showed no invite link";
    screenshot(QStringLiteral("144-purchase-paid-telegram-dialog"));
    QWidget* close = visibleNamed(QStringLiteral("telegramDialogClose"));
    ASSERT_TRUE(close);
    QTest::mouseClick(close, Qt::LeftButton, {}, close->rect().center());
    ASSERT_TRUE(waitForText(QStringLiteral("Hello, Aarav Sharma"), ts::TextMatch::Contains));
    ASSERT_TRUE(openTheMyCoursesTab(course)) << "the bought course is not in My Courses";
    settle();
    screenshot(QStringLiteral("145-purchase-in-my-courses"));
}

// A free course of All Batches is claimed with "Buy for Free", which leads
// Home, and is in My Courses from then on.
TEST_F(E2eStartup, AFreeCourseIsClaimedAndListedInMyCourses)
{
    startSignedIn();
    const QString home = QStringLiteral("Hello, Aarav Sharma");
    ASSERT_TRUE(openAllBatches());
    ASSERT_TRUE(scrollUntilShown(QStringLiteral("Buy for Free")));
    settle();
    screenshot(QStringLiteral("146-free-course-card"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Buy for Free")));
    EXPECT_TRUE(platformLogged(QStringLiteral("POST /api/post/add_free_purchase -> 200")));
    ASSERT_TRUE(waitForText(QStringLiteral("Transaction Successful")));
    ASSERT_TRUE(waitForText(home, ts::TextMatch::Contains)) << "the claimed course did not lead Home";
    screenshot(QStringLiteral("147-free-course-claimed-home"));
    ASSERT_TRUE(openTheMyCoursesTab(QStringLiteral("JEE Main 2026 — Mock Marathon")))
        << "the claimed course is not in My Courses";
}

// The notes course with its printed notes (the add-on sheet's "Add"),
// through the institute's Cashfree page, which asks for the sheet's total.
TEST_F(E2eStartup, TheNotesCourseWithItsPrintedNotesIsPaidThroughCashfreeAtTheSheetsTotal)
{
    startSignedIn();
    ASSERT_TRUE(notesCourseSheetAfter(QStringLiteral("Add"), QStringLiteral("148-add-on-sheet")));
    const std::optional<QString> amount = gatewayAmountOnceTheSheetTotals(QStringLiteral("₹ 1324.0"));
    ASSERT_TRUE(amount);
    EXPECT_EQ(sheetLines(),
              (QStringList{"Price ₹ 1146.0", "GST ₹ 152.0", "Internet Handling Fees + ₹ 26.0", "Total ₹ 1324.0"}));
    settle();
    screenshot(QStringLiteral("149-notes-payment-sheet"));
    payOnlineInTheGatewaysPage(QStringLiteral("Demo Cashfree"), QStringLiteral("150-notes-cashfree-page"), *amount);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitForText(QStringLiteral("Transaction Successful")));
    ASSERT_TRUE(waitForText(QStringLiteral("Hello, Aarav Sharma"), ts::TextMatch::Contains));
    screenshot(QStringLiteral("151-notes-paid-home"));
}

// The student's referral credits on the notes course without its notes:
// "Use Credits" takes the balance off, leaving the rest to pay, which is
// what the gateway's page asks for.
TEST_F(E2eStartup, ReferralCreditsComeOffTheTotalTheGatewayAsksFor)
{
    startSignedIn();
    ASSERT_TRUE(notesCourseSheetAfter(QStringLiteral("Skip")));
    ASSERT_TRUE(gatewayAmountOnceTheSheetTotals(QStringLiteral("₹ 1019.0")));
    // The switches follow the configuration, read once the sheet is up.
    ASSERT_TRUE(waitForText(QStringLiteral("Use Credits")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Use Credits")));
    const std::optional<QString> amount = gatewayAmountOnceTheSheetTotals(QStringLiteral("₹ 869.0"));
    ASSERT_TRUE(amount) << "the credits did not come off";
    EXPECT_TRUE(sheetLines().contains(QStringLiteral("Credits -  ₹ 150.0")));
    settle();
    screenshot(QStringLiteral("152-payment-sheet-credits"));
    payOnlineInTheGatewaysPage(QStringLiteral("Demo Cashfree"), QStringLiteral("153-credits-cashfree-page"), *amount);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitForText(QStringLiteral("Transaction Successful")));
}

// A course's featured coupon: its "Apply" on the course page leads through
// the purchase's sheets to the payment sheet with the coupon applied.
TEST_F(E2eStartup, AFeaturedCouponReachesThePaymentSheetApplied)
{
    startSignedIn();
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
// buy bar opens the instalments, where "Buy Now" with none chosen asks for
// one, and the first is paid at the sheet's total on the page of the
// institute's gateway (Cashfree).
TEST_F(E2eStartup, AnUnboughtFolderCourseIsBoughtInInstalments)
{
    startSignedIn();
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
    QWidget* instalments = m_window->findChild<QWidget*>(QStringLiteral("InstallmentScreen"));
    // The overview's own "Buy Now" lies under the instalment screen.
    ASSERT_TRUE(ts::clickText(instalments, QStringLiteral("Buy Now")));
    EXPECT_TRUE(waitForText(QStringLiteral("Please select at least one installment.")));
    const QList<QWidget*> cards = m_window->findChildren<QWidget*>(QStringLiteral("InstallmentCard"));
    ASSERT_EQ(cards.size(), 3);
    QTest::mouseClick(cards.at(0), Qt::LeftButton, {}, cards.at(0)->rect().center());
    settle();
    screenshot(QStringLiteral("176-installments-first"));
    ASSERT_TRUE(ts::clickText(instalments, QStringLiteral("Buy Now")));
    ASSERT_TRUE(reachedThePaymentSheet()) << "the instalment reached no payment sheet";
    const std::optional<QString> amount = gatewayAmountOnceTheSheetTotals(QStringLiteral("₹ 1530.0"));
    ASSERT_TRUE(amount);
    EXPECT_EQ(sheetLines(), (QStringList{"Price ₹ 1500.0", "Internet Handling Fees + ₹ 30.0", "Total ₹ 1530.0"}));
    settle();
    screenshot(QStringLiteral("177-installments-payment-sheet"));
    payOnlineInTheGatewaysPage(QStringLiteral("Demo Cashfree"), QStringLiteral("177a-installment-cashfree-page"),
                               *amount);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitForText(QStringLiteral("Transaction Successful")));
}

// The Revision Batch's membership cancelled from the invoices: the row,
// where the list stays, shows when it ends instead of "Cancel".
TEST_F(E2eStartup, AMembershipIsCancelledFromTheInvoicesAndItsRowSaysSo)
{
    startSignedIn();
    ASSERT_TRUE(openFromDrawer(QStringLiteral("Invoices")));
    ASSERT_TRUE(scrollUntilShown(QStringLiteral("JEE Main 2027 — Revision Batch")));
    ASSERT_TRUE(scrollUntilShown(QStringLiteral("Cancel")));
    settle();
    screenshot(QStringLiteral("169-invoices-active-membership"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Cancel")));
    EXPECT_TRUE(platformLogged(QStringLiteral("POST /api/ytsubscription/cancel-subscription -> 200")));
    ASSERT_TRUE(waitForText(QStringLiteral(" Subscription will end on 31 December 2026")))
        << "the cancelled membership's row did not change";
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("JEE Main 2027 — Revision Batch")))
        << "the list did not stay at the row";
    settle();
    screenshot(QStringLiteral("169a-invoices-membership-cancelled"));
}

// The drawer's "Invoices" lists the demo student's purchases: an invoice
// opens in the in-app page from its enciphered address, with the purchase's
// item and total, and back on the list a validity extension opens the
// payment sheet.
TEST_F(E2eStartup, TheInvoicesListOpensAnInvoiceAndAnExtensionReachesTheSheet)
{
    startSignedIn();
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
    startSignedIn();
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
    startSignedIn();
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
    startSignedIn();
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
