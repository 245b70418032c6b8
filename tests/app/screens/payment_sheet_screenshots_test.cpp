// The payment sheet and the test-pass offer as a student sees them, saved
// for a person to look at (LINDMAR_SCREENSHOT_DIR).

#include "app/helpers/payment_helper.h"
#include "tests/app/screens/payment_sheet_fixture.h"

#include <QBuffer>
#include <QImage>

namespace {

using fixture::PaymentSheetTest;
using ts::FakeReply;

// A banded picture standing for the institute's offer artwork.
QByteArray offerPicture()
{
    QImage image(360, 360, QImage::Format_RGB32);
    // x + y is the same along a diagonal, which gives slanted bands 40 pixels wide: (0, 0) yields
    // 0 and the second colour, (40, 0) yields 1 and the first.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, (x + y) / 40 % 2 ? qRgb(0x3F, 0x51, 0xB5) : qRgb(0xFF, 0xC1, 0x07));
    QByteArray bytes;
    // Encodes into `bytes` in memory, so the fake server can send the picture without a file.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

TEST_F(PaymentSheetTest, ScreenshotsOfTheSheetInItsStatesAndOfTheOffer)
{
    // Set before anything opens, so all the captures have the same size.
    window()->resize(480, 800);
    useConfiguration([this](ConfigurationModel& c) {
        c.testPassRemoteConfig.TEST_PASS_IMAGE = server.url(QStringLiteral("test-pass.png")).toString();
    });
    server.on("GET", "/test-pass.png", FakeReply::text(offerPicture()));
    storeCredits(QStringLiteral("150"));
    // The price without GST, the kicker and the test pass give the sheet more lines than a plain
    // purchase has.
    CommonPaymentModel model = purchase(QStringLiteral("1180"));
    model.priceWithoutGst = QStringLiteral("1000");
    model.kicker = QStringLiteral("2.5");
    model.addTestpassForGroupedPurchase(499);

    ASSERT_TRUE(openSheet(model));
    // The captures of the sheet wait for its controls where a reply or a click changes them, so no
    // picture is taken halfway.
    ASSERT_TRUE(settlesOn({"[ ] Use Credits", "  Apply Coupon  ", "Pay Online", "Scan Qr"}));
    captureWindow(QStringLiteral("payment_sheet_at_rest"));

    // The steps of typeCoupon are taken one by one here, to capture the typed code before it is
    // applied.
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("  Apply Coupon  ")));
    ASSERT_TRUE(ts::typeInto(window(), QStringLiteral("Discount Coupon"), QStringLiteral("new10")));
    captureWindow(QStringLiteral("payment_sheet_coupon_entry"));

    serveCoupon(coupon("10", "0", "500"));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Apply")));
    ASSERT_TRUE(settlesOn({"[ ] Use Credits", "Pay Online", "Scan Qr", "Remove Coupon", "applied box"}));
    captureWindow(QStringLiteral("payment_sheet_coupon_applied"));

    // Takes the place of the accepting reply for the same path, so the next code is refused.
    server.on("GET", "/api/get/discount_coupon", FakeReply::json({{"status", 404}}, 404));
    // Removing the coupon leaves the entry open.
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Remove Coupon")));
    ASSERT_TRUE(settlesOn({"[ ] Use Credits", "Discount Coupon", "Pay Online", "Scan Qr"}));
    // typeCoupon would fail here: with the entry open there is no "  Apply Coupon  " button to
    // click.
    ASSERT_TRUE(ts::typeInto(window(), QStringLiteral("Discount Coupon"), QStringLiteral("NOPE")));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Apply")));
    ASSERT_TRUE(settlesOn({"[ ] Use Credits", "  Apply Coupon  ", "Invalid Coupon", "Pay Online", "Scan Qr"}));
    captureWindow(QStringLiteral("payment_sheet_coupon_refused"));

    tickCredits();
    // Ticking the credits also clears the "Invalid Coupon" message.
    ASSERT_TRUE(settlesOn({"[x] Use Credits", "  Apply Coupon  ", "Pay Online", "Scan Qr"}));
    captureWindow(QStringLiteral("payment_sheet_credits"));
    closeSheet();

    (void)LocalRepo().setCanPurchaseTestpass(true);
    // The flag is set and the purchase carries no pass yet, so the entry stops at the offer
    // instead of the sheet.
    PaymentHelper::handlePurchase(buyer(), purchase());
    ASSERT_TRUE(ts::waitFor([this] { return routeNames().constLast() == u"TestpassPaymentDialog"; }));
    (void)ts::waitFor([this] { return !server.requestsTo(u"/test-pass.png").isEmpty(); });
    (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(300));
    // A recorded request doesn't mean the picture is painted, so the second wait, whose condition
    // is never true, lets 300 ms pass. Both results are dropped: a missing picture shows in the
    // capture but fails nothing.
    captureWindow(QStringLiteral("test_pass_offer"));
}

} // namespace
