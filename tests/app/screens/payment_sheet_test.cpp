// The payment sheet on the app's root: its lines and controls in each
// state of its controller, the configuration's switches, coupons and
// credits, and what it hands the payment screens.

#include "tests/app/screens/payment_sheet_fixture.h"

#include <QScrollArea>
#include <QTest>

namespace {

using fixture::PaymentSheetTest;
using ts::FakeReply;

// The total when nothing is added or taken off the default amount; amounts are shown with one
// decimal.
const QString kTotal = QStringLiteral("Total ₹ 999.0");

TEST_F(PaymentSheetTest, EachStateShowsItsLinesAndControls)
{
    // The demo's configuration as it is. With none cached the sheet would have no credits box,
    // which the rows expect.
    useConfiguration([](ConfigurationModel&) {});
    const struct {
        const char* name;
        // Run once the sheet is open. Empty for "at rest", so it is tested before the call;
        // calling an empty std::function throws.
        std::function<void()> act;
        QStringList lines;
        QStringList controls;
    } cases[] = {
        {"at rest", {}, {"Price ₹ 999.0", kTotal}, {"[ ] Use Credits", "  Apply Coupon  ", "Pay Online", "Scan Qr"}},
        {"coupon entry",
         [this] { ASSERT_TRUE(ts::clickText(window(), QStringLiteral("  Apply Coupon  "))); },
         {"Price ₹ 999.0", kTotal},
         {"[ ] Use Credits", "Discount Coupon", "Pay Online", "Scan Qr"}},
        {"coupon applied",
         [this] {
             // Ten percent of 999 is 99.9, which the sheet rounds to 100.0, leaving 899.0.
             serveCoupon(coupon("10", "0"));
             typeCoupon(QStringLiteral("new10"));
         },
         {"Price ₹ 999.0", "Discount -  ₹ 100.0", "Total ₹ 899.0"},
         {"[ ] Use Credits", "Pay Online", "Scan Qr", "Remove Coupon", "applied box"}},
        {"coupon refused",
         [this] {
             // A 404 is the server's refusal of the code: the entry closes and "Invalid Coupon"
             // shows.
             server.on("GET", "/api/get/discount_coupon", FakeReply::json({{"status", 404}}, 404));
             typeCoupon(QStringLiteral("NOPE"));
         },
         {"Price ₹ 999.0", kTotal},
         {"[ ] Use Credits", "  Apply Coupon  ", "Invalid Coupon", "Pay Online", "Scan Qr"}},
        {"coupon check failed",
         [this] {
             // A failure of the server says nothing about the code, so the sheet goes back to rest
             // without calling the coupon invalid.
             server.on("GET", "/api/get/discount_coupon", FakeReply::text("oops", 500));
             typeCoupon(QStringLiteral("NEW10"));
         },
         {"Price ₹ 999.0", kTotal},
         {"[ ] Use Credits", "  Apply Coupon  ", "Pay Online", "Scan Qr"}},
        {"credits applied",
         [this] {
             // Stored after the sheet has opened, so the credits must be read when the box is
             // ticked: 999 less 150 is 849.
             storeCredits(QStringLiteral("150"));
             tickCredits();
         },
         {"Price ₹ 999.0", "Credits -  ₹ 150.0", "Total ₹ 849.0"},
         {"[x] Use Credits", "  Apply Coupon  ", "Pay Online", "Scan Qr"}},
        {"credits removed",
         [this] {
             storeCredits(QStringLiteral("150"));
             tickCredits();
             // The third line proves the credits were applied. Without this wait the row could
             // pass without ever leaving the state at rest, since its expected end looks the same.
             ASSERT_TRUE(ts::waitFor([this] { return sheetLines().size() == 3; }));
             tickCredits();
         },
         {"Price ₹ 999.0", kTotal},
         {"[ ] Use Credits", "  Apply Coupon  ", "Pay Online", "Scan Qr"}},
        {"no credits",
         [this] {
             // With nothing to spend the tick is taken back, so the box ends unticked and the
             // total stays.
             storeCredits(QStringLiteral("0"));
             tickCredits();
             ASSERT_TRUE(shows(QStringLiteral("No credits available ! ")));
         },
         {"Price ₹ 999.0", kTotal},
         {"[ ] Use Credits", "  Apply Coupon  ", "Pay Online", "Scan Qr"}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        IndividualPaymentDialog* sheet = openSheet(purchase());
        ASSERT_TRUE(sheet);
        if (testCase.act)
            testCase.act();
        // Waits for the controls first; the lines are then read once, without a wait of their own.
        EXPECT_TRUE(settlesOn(testCase.controls)) << controls().join(u'|').toStdString();
        EXPECT_EQ(sheetLines(), testCase.lines);
        // An applied coupon stays in the store after its sheet closes, so it is removed as well
        // before the next row. The credits stay stored, but the rows that tick the box write their
        // own value first.
        closeSheet();
        (void)SharedStore::get().remove(local_repo_keys::kDiscountModel);
    }
}

TEST_F(PaymentSheetTest, TheConfigurationSwitchesItsControlsAndTheTestPassLine)
{
    CommonPaymentModel withTestpass = purchase();
    withTestpass.addTestpassForGroupedPurchase(499);
    CommonPaymentModel noCoupons = purchase();
    // With this set to true the sheet offers no coupon entry, as the last row expects.
    noCoupons.allowCouponInput = true;
    const struct {
        const char* name;
        // Called without a check, unlike `act` above, so a row that needs nothing still gives an
        // empty lambda.
        std::function<void()> configure;
        CommonPaymentModel model;
        QStringList lines;
        QStringList controls;
    } cases[] = {
        {"nothing cached",
         [] {},
         withTestpass,
         {"Price ₹ 999.0", "Testpass + ₹ 499.0", "Total ₹ 1498.0"},
         {"  Apply Coupon  ", "Pay Online", "Scan Qr"}},
        {"the demo's",
         [] { useConfiguration([](ConfigurationModel&) {}); },
         withTestpass,
         {"Price ₹ 999.0", "Testpass + ₹ 499.0", "Total ₹ 1498.0"},
         {"[ ] Use Credits", "  Apply Coupon  ", "Pay Online", "Scan Qr"}},
        {"switched off",
         [] {
             // Together these leave nothing but "Pay Online". The model still carries the pass,
             // but its line and its 499 are gone, so the total is 999.0 and not 1498.0.
             useConfiguration([](ConfigurationModel& c) {
                 c.basicRemoteConfig.ENABLE_DISCOUNT = QStringLiteral("0");
                 c.basicRemoteConfig.HIDE_QR_PAYMENT = QStringLiteral("1");
                 c.testPassRemoteConfig.TEST_PASS_MANDATORY = QStringLiteral("1");
                 c.enableReferEarn = false;
             });
         },
         withTestpass,
         {"Price ₹ 999.0", kTotal},
         {"Pay Online"}},
        {"no coupons for the item",
         [] { useConfiguration([](ConfigurationModel&) {}); },
         noCoupons,
         {"Price ₹ 999.0", kTotal},
         {"[ ] Use Credits", "Pay Online", "Scan Qr"}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Makes "nothing cached" true whatever ran before, and keeps one row's switches out of the
        // next.
        forgetConfiguration();
        testCase.configure();
        ASSERT_TRUE(openSheet(testCase.model));
        EXPECT_TRUE(settlesOn(testCase.controls)) << controls().join(u'|').toStdString();
        EXPECT_EQ(sheetLines(), testCase.lines);
        closeSheet();
    }
}

TEST_F(PaymentSheetTest, AnAmountThatIsNoNumberShowsTheTitleAndNoPayment)
{
    // The sheet still opens for an amount it can't read. A message stands in for the breakdown,
    // and with no control on show no payment can be started.
    ASSERT_TRUE(openSheet(purchase(QStringLiteral("TBD"))));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("JEE Main 2026 — Crash Course")));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("could not be read"), ts::TextMatch::Contains));
    EXPECT_TRUE(controls().isEmpty()) << controls().join(u'|').toStdString();
}

// A sheet that fits its window is laid out as it is; in a window too short
// for it, it scrolls, and its last control can be reached.
TEST_F(PaymentSheetTest, TheSheetScrollsOnlyInAWindowTooShortForIt)
{
    useConfiguration([](ConfigurationModel&) {});
    // One tall and one short window. Which of them needs scrolling is worked out below from the
    // sheet's own size, as it depends on the fonts.
    for (const int height : {800, 220}) {
        SCOPED_TRACE(height);
        // Resized before the sheet opens, so it is laid out for this height from the start.
        window()->resize(480, height);
        IndividualPaymentDialog* sheet = openSheet(purchase(QStringLiteral("999")));
        ASSERT_TRUE(sheet);
        // The texts take the window's scale once shown, and the sheet its height.
        (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(100));
        // Null when the sheet fits: the scroll area is there only when it is needed.
        auto* scroll = sheet->findChild<QScrollArea*>();
        const int content = sheet->heightForWidth(sheet->width());
        // Checks both directions: a scroll area without need fails, and so does a sheet that is
        // too tall without one.
        EXPECT_EQ(scroll != nullptr, content > sheet->height()) << content << " in " << sheet->height();
        if (scroll) {
            auto* pay = ts::findWidget(sheet, QStringLiteral("Pay Online"));
            ASSERT_TRUE(pay);
            scroll->ensureWidgetVisible(pay);
            // The button's centre is mapped into the viewport's coordinates, because its own
            // position is relative to its parent and says nothing about what is scrolled into
            // view.
            EXPECT_TRUE(scroll->viewport()->rect().contains(pay->mapTo(scroll->viewport(), pay->rect().center())));
        }
        closeSheet();
    }
}

TEST_F(PaymentSheetTest, APriceNoGatewayCouldTakeIsNeverHandedOn)
{
    useConfiguration([](ConfigurationModel&) {});
    // These all read as numbers, so unlike "TBD" they get as far as the buttons. The last two are
    // beyond a 64-bit integer, which ends near 9.2e18, and 1e308 times 100 is already infinite as
    // a double.
    for (const char* amount : {"-499", "-0.01", "1e308", "1e22", "99999999999999999999"}) {
        SCOPED_TRACE(amount);
        ASSERT_TRUE(openSheet(purchase(QString::fromLatin1(amount))));
        // Both ways to pay are tried on the same sheet, so the refusal must leave it usable.
        for (const QString& button : {QStringLiteral("Pay Online"), QStringLiteral("Scan Qr")}) {
            ASSERT_TRUE(ts::clickText(window(), button));
            EXPECT_TRUE(ts::waitFor([this] {
                return ts::showsText(window(), QStringLiteral("The price of this item is not valid"),
                                     ts::TextMatch::Contains);
            }));
            EXPECT_TRUE(window()->findChild<IndividualPaymentDialog*>()) << "the sheet closed";
            // The message's time on the fake clock, so the next one shows.
            clock.advance(std::chrono::seconds(3));
        }
        closeSheet();
    }
    // `opened` collects over the whole loop, so one check covers both buttons for all the amounts.
    EXPECT_TRUE(opened.empty());
}

TEST_F(PaymentSheetTest, ACouponChosenOnTheItemsPageIsAppliedOnceAndAnOldCheckoutCouponIsDropped)
{
    // Switches off the coupon entry, to show that a coupon already chosen is applied all the same.
    useConfiguration([](ConfigurationModel& c) { c.basicRemoteConfig.ENABLE_DISCOUNT = QStringLiteral("0"); });
    // Half of 1000 would be 500, but the coupon is capped at 200, so the total comes to 800.0.
    serveCoupon(coupon("50", "", "200"));
    (void)LocalRepo().setAppliedCoupon(QStringLiteral("202"), coupon("50", "", "200"));
    (void)LocalRepo().setDiscountModel(coupon("0", "999"));
    CommonPaymentModel model = purchase(QStringLiteral("1000"));

    // Nothing is typed: opening the sheet is enough to apply the coupon stored for item 202.
    ASSERT_TRUE(openSheet(model));
    EXPECT_TRUE(settlesOn({"[ ] Use Credits", "Pay Online", "Scan Qr", "Remove Coupon", "applied box"}))
        << controls().join(u'|').toStdString();
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Coupon Applied Successfully - Flat ₹200.0 off ! ")));
    EXPECT_EQ(sheetLines(), (QStringList{"Price ₹ 1000.0", "Discount -  ₹ 200.0", "Total ₹ 800.0"}));
    // Taken out of the store once used, which is what keeps it from the next sheet.
    EXPECT_FALSE(LocalRepo().getAppliedCoupon(QStringLiteral("202")));
    const QList<ts::RecordedRequest> checks = server.requestsTo(u"/api/get/discount_coupon");
    // The stored coupon is checked with the server again, and just once.
    ASSERT_EQ(checks.size(), 1);
    EXPECT_EQ(checks[0].queryValue(u"coupon_code"), "NEW10");
    // The coupon stored for the checkout beforehand was coupon("0", "999"); the applied one has
    // replaced it.
    EXPECT_EQ(LocalRepo().getDiscountModel(), coupon("50", "", "200")) << "the old checkout coupon stayed";
    closeSheet();

    // Applied once: the next sheet for the item starts without it. One that
    // cannot take coupons still gets it, and cannot remove it.
    ASSERT_TRUE(openSheet(model));
    EXPECT_TRUE(settlesOn({"[ ] Use Credits", "Pay Online", "Scan Qr"})) << controls().join(u'|').toStdString();
    // The first sheet left its coupon stored for the checkout. Opening a new sheet must drop it,
    // or the checkout could use a discount this sheet doesn't show.
    EXPECT_FALSE(LocalRepo().getDiscountModel());
    closeSheet();
    (void)LocalRepo().setAppliedCoupon(QStringLiteral("202"), coupon("50", "", "200"));
    // An item that takes no coupon input keeps the applied box but loses "Remove Coupon".
    model.allowCouponInput = true;
    ASSERT_TRUE(openSheet(model));
    EXPECT_TRUE(settlesOn({"[ ] Use Credits", "Pay Online", "Scan Qr", "applied box"}))
        << controls().join(u'|').toStdString();
    // Counted over the whole test: the first and third sheets asked once each, the second not at
    // all.
    EXPECT_EQ(server.requestsTo(u"/api/get/discount_coupon").size(), 2);
}

TEST_F(PaymentSheetTest, ACouponAndTheCreditsReplaceEachOtherAndTheFeeComesBack)
{
    useConfiguration([](ConfigurationModel&) {});
    storeCredits(QStringLiteral("150"));
    serveCoupon(coupon("10", "0"));
    CommonPaymentModel model = purchase();
    // The fee is five percent of the price after the coupon: 49.95 of 999 shows as 50.0, and 44.95
    // of 899 as 45.0.
    model.kicker = QStringLiteral("5");
    ASSERT_TRUE(openSheet(model));
    typeCoupon(QStringLiteral("NEW10"));
    // The coupon has to be in the store before the credits are ticked, or the later check that it
    // was removed would prove nothing.
    ASSERT_TRUE(ts::waitFor([this] { return LocalRepo().getDiscountModel().has_value(); }));
    ASSERT_TRUE(ts::waitFor([this] { return sheetLines().contains(u"Internet Handling Fees + ₹ 45.0"); }));

    tickCredits();
    EXPECT_TRUE(settlesOn({"[x] Use Credits", "  Apply Coupon  ", "Pay Online", "Scan Qr"}))
        << controls().join(u'|').toStdString();
    // The coupon is gone and the fee is back to 50.0. Credits don't lower the fee, which is still
    // taken on 999: 999 + 50 - 150 = 899.
    EXPECT_EQ(sheetLines(),
              (QStringList{"Price ₹ 999.0", "Internet Handling Fees + ₹ 50.0", "Credits -  ₹ 150.0", "Total ₹ 899.0"}));
    EXPECT_FALSE(LocalRepo().getDiscountModel()) << "the coupon stayed stored for the checkout";

    // The other way round: opening the coupon entry is enough to take the credits off, before a
    // code is typed. The total is then 999 + 50 = 1049.
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("  Apply Coupon  ")));
    EXPECT_TRUE(settlesOn({"[ ] Use Credits", "Discount Coupon", "Pay Online", "Scan Qr"}))
        << controls().join(u'|').toStdString();
    EXPECT_EQ(sheetLines(), (QStringList{"Price ₹ 999.0", "Internet Handling Fees + ₹ 50.0", "Total ₹ 1049.0"}));
}

TEST_F(PaymentSheetTest, ThePaymentScreensGetACopyWithTheCreditsUsedAndTheShippingDetails)
{
    useConfiguration([](ConfigurationModel&) {});
    storeCredits(QStringLiteral("150"));
    const StoreNotes notes{{QStringLiteral("city"), QStringLiteral("Pune")}};
    CommonPaymentModel model = purchase();
    // A value of the model's own, so the checks below can tell it from the credits the sheet fills
    // in.
    model.referCredits = QStringLiteral("0");

    ASSERT_TRUE(openSheet(model, notes));
    tickCredits();
    ASSERT_TRUE(settlesOn({"[x] Use Credits", "  Apply Coupon  ", "Pay Online", "Scan Qr"}));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Pay Online")));
    // The sheet closes itself once it has handed on the payment. Waiting for that keeps the next
    // openSheet from finding this one.
    ASSERT_TRUE(ts::waitFor([this] { return !window()->findChild<IndividualPaymentDialog*>(); })) << "the sheet stayed";

    // The box starts unticked on a new sheet, although the credits are still stored, so this
    // payment goes without them.
    ASSERT_TRUE(openSheet(model, notes));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Scan Qr")));

    // A flat price of 999 takes off the whole amount. The total is zero, so there is nothing to
    // pay by QR code.
    serveCoupon(coupon("0", "999"));
    ASSERT_TRUE(openSheet(model));
    typeCoupon(QStringLiteral("FREE"));
    ASSERT_TRUE(settlesOn({"[ ] Use Credits", "Pay Online", "Remove Coupon", "applied box"}))
        << "a free total offers no QR code: " << controls().join(u'|').toStdString();
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Pay Online")));

    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0].screen, u"checkout");
    // The credits go out as the sheet formats them, "150.0", though "150" was stored. Comparing
    // with a copy of the model also shows that nothing else in it changed.
    EXPECT_EQ(opened[0].model, model.copyWith(std::nullopt, std::nullopt, QStringLiteral("150.0")));
    EXPECT_EQ(opened[0].notes, notes);
    EXPECT_FALSE(opened[0].isFree);
    EXPECT_EQ(opened[1].screen, u"qr");
    EXPECT_EQ(opened[1].model, model) << "without credits the model's own value goes";
    EXPECT_EQ(opened[1].notes, notes);
    // A free purchase still goes through the checkout, told by the flag that there is nothing to
    // pay.
    EXPECT_EQ(opened[2].screen, u"checkout");
    EXPECT_TRUE(opened[2].isFree);
    // The sheets have closed themselves and the recorders opened nothing, so no route is left over
    // the buyer's page.
    EXPECT_EQ(routeNames(), QStringList{QStringLiteral("BuyerPage")});
}

} // namespace
