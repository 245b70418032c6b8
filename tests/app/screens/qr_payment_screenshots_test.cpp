// Pictures of the QR payment page: the spinner before the code has arrived,
// the code with its time, and the text shown without a code, painted on a
// real display for a person to look at (LINDMAR_SCREENSHOT_DIR keeps them).

#include "tests/app/screens/qr_payment_fixture.h"

#include <chrono>

namespace {

using namespace std::chrono_literals;

class QRPaymentScreenshots : public fixture::QRPaymentTest {
protected:
    void SetUp() override
    {
        QRPaymentTest::SetUp();
        startBelow();
        window()->resize(520, 760);
    }
};

TEST_F(QRPaymentScreenshots, TheSpinnerBeforeTheCode)
{
    server.on("GET", fixture::kQRPicturePath, ts::FakeReply::text(fixture::qrCodePng(330)).delayedBy(2s));
    QPointer<QRCodePaymentScreen> screen = open();
    ASSERT_TRUE(shows(QStringLiteral("05:00")));
    EXPECT_FALSE(screen->sessionStarted());
    (void)ts::waitFor([] { return false; }, 300ms);
    captureWindow(QStringLiteral("qr-payment-spinner"));
}

TEST_F(QRPaymentScreenshots, TheCodeAndItsTime)
{
    (void)openStarted();
    clock.advance(83s);
    ASSERT_TRUE(shows(QStringLiteral("03:37")));
    (void)ts::waitFor([] { return false; }, 300ms);
    captureWindow(QStringLiteral("qr-payment-code"));
}

TEST_F(QRPaymentScreenshots, TheTextWithoutACode)
{
    server.on("POST", fixture::kQRCreatePath, sessionReply(QString(), "qr_1"));
    (void)open();
    ASSERT_TRUE(shows(QStringLiteral("Unable to generate QR code at the moment.\n"
                                     "Please try using other payment methods.")));
    (void)ts::waitFor([] { return false; }, 300ms);
    captureWindow(QStringLiteral("qr-payment-no-code"));
}

} // namespace
