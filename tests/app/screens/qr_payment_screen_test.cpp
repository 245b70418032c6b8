/*
 * Follows the QR payment page from its opening to each of its ends: time running out, payment, a
 * failed request and the user going back. Two kinds of time are at work: clock.advance moves the
 * page's countdown and poll timers at once, while ts::waitFor spends real time on replies,
 * decoding, painting and the deletion of closed pages. A test therefore advances the clock first
 * and then waits for what the network or the event loop still has to deliver. Where several pages
 * are opened in a row, the earlier one must be gone and the request log cleared before the next is
 * judged.
 */
#include "tests/app/screens/qr_payment_fixture.h"

#include <QEvent>

#include <chrono>
#include <map>

namespace {

using namespace std::chrono_literals;
using fixture::kQRPicturePath;
using fixture::kQRStatusPath;
using ts::FakeReply;

const QString kNoCodeFirstLine = QStringLiteral("Unable to generate QR code at the moment.");

class QRPaymentScreenTest : public fixture::QRPaymentTest {
protected:
    [[nodiscard]] bool showsNoCodeText() const
    {
        return ts::showsText(window(), kNoCodeFirstLine + QStringLiteral("\nPlease try using other payment methods."));
    }
};

TEST_F(QRPaymentScreenTest, TheLabelCountsDownTheWholeSessionWhichExpiresOneSecondAfterZero)
{
    storeCoupon();
    QPointer<QRCodePaymentScreen> screen = openStarted();
    ASSERT_TRUE(screen);
    EXPECT_EQ(timeShown(), QStringLiteral("05:00"));
    EXPECT_TRUE(picture()->isVisibleTo(window()));
    // Each step counts from the one before. Together they make 1 + 59 + 1 + 179 + 59 + 1 = 300
    // seconds, the whole of 05:00, with stops on both sides of a minute change.
    const struct {
        std::chrono::seconds after;
        const char* shown;
    } steps[] = {{1s, "04:59"}, {59s, "04:00"}, {1s, "03:59"}, {179s, "01:00"}, {59s, "00:01"}, {1s, "00:00"}};
    for (const auto& [after, shown] : steps) {
        clock.advance(after);
        EXPECT_EQ(timeShown(), QString::fromLatin1(shown));
    }
    EXPECT_EQ(routeNames(), (QStringList{"Below", "QRCodePaymentScreen"}));
    EXPECT_TRUE(couponStored());

    // Second 301. At 00:00 the page was still open and the coupon still stored; this tick closes
    // the page and drops the coupon.
    clock.advance(1s);
    EXPECT_EQ(routeNames(), QStringList{"Below"});
    EXPECT_EQ(snackBarText(), QStringLiteral("Session expired. Please try again!"));
    EXPECT_FALSE(couponStored());
    EXPECT_TRUE(std::holds_alternative<QRCodePaymentTimeOver>(tk::read<QRCodePaymentBloc>(m_navigator).state()));
}

TEST_F(QRPaymentScreenTest, PollsGoOutEveryFiveSecondsAlsoWhileAnswersAreSlow)
{
    (void)openStarted();
    // One second short of the first poll, which shows that starting a session does not send one by
    // itself.
    clock.advance(4s);
    EXPECT_EQ(pollsSeen(1), 0);
    clock.advance(1s);
    EXPECT_EQ(pollsSeen(1), 1);
    // A false answer changes nothing on screen.
    (void)ts::waitFor([] { return false; }, 100ms);
    EXPECT_EQ(timeShown(), QStringLiteral("04:55"));
    EXPECT_TRUE(picture()->isVisibleTo(window()));

    // An answer takes 1500 ms of real time and pollsSeen waits at most 500, so seeing three polls
    // means that they did not wait for one another's answers.
    server.on("GET", kQRStatusPath, paidReply(false).delayedBy(1500ms));
    // Forgets the poll counted above, so the three that follow are counted from zero.
    server.clearRequests();
    for (int poll = 0; poll < 3; ++poll)
        clock.advance(5s);
    EXPECT_EQ(pollsSeen(3), 3);
    for (const ts::RecordedRequest& request : server.requestsTo(kQRStatusPath))
        EXPECT_EQ(request.queryValue(u"qrCodeId"), QStringLiteral("qr_1"));
}

TEST_F(QRPaymentScreenTest, AnEmptySessionIdStopsThePollingAtItsFirstTickButTheTimeRunsOut)
{
    server.on("POST", fixture::kQRCreatePath, sessionReply(pictureUrl(), ""));
    (void)openStarted();
    // Four polls would be due within 20 seconds. None goes out, yet the countdown has moved on by
    // the same 20.
    clock.advance(20s);
    EXPECT_EQ(pollsSeen(1), 0);
    EXPECT_EQ(timeShown(), QStringLiteral("04:40"));
    // 20 + 281 = 301 seconds, the same end as for a session with an id.
    clock.advance(281s);
    EXPECT_EQ(routeNames(), QStringList{"Below"});
    EXPECT_EQ(snackBarText(), QStringLiteral("Session expired. Please try again!"));
}

// The session starts on the decoded picture, however it came.
TEST_F(QRPaymentScreenTest, APictureWithoutALengthAndACachedPictureStartTheSession)
{
    server.on("GET", kQRPicturePath, fixture::withoutLength(fixture::qrCodePng(330)));
    QPointer<QRCodePaymentScreen> first = openStarted();
    ASSERT_TRUE(first);
    EXPECT_EQ(picture()->picture().size(), QSize(330, 330));
    m_navigator->pop();
    // The first page has to be deleted before the second opens, or its picture could be found in
    // place of the new one.
    ASSERT_TRUE(ts::waitFor([&] { return !first; }));

    server.clearRequests();
    QPointer<QRCodePaymentScreen> second = openStarted();
    ASSERT_TRUE(second);
    // The second page got its picture from the cache, so a reply that states no length is cached
    // as well.
    EXPECT_TRUE(server.requestsTo(kQRPicturePath).isEmpty());
    EXPECT_EQ(picture()->picture().size(), QSize(330, 330));
    EXPECT_EQ(timeShown(), QStringLiteral("05:00"));
}

TEST_F(QRPaymentScreenTest, NoPictureShowsTheTwoLineTextAndStartsNothing)
{
    // Three ways to end up without a code: no address to ask, an error status, and a successful
    // reply whose bytes are not a picture. The first case has a good picture ready on the server
    // to show that it is not requested.
    const struct {
        const char* name;
        bool emptyAddress;
        FakeReply picture;
    } cases[] = {
        {"empty address", true, FakeReply::text(fixture::qrCodePng(330))},
        {"failing picture", false, FakeReply::empty(404)},
        {"no picture at all", false, FakeReply::text("<html></html>")},
    };
    for (const auto& [name, emptyAddress, reply] : cases) {
        SCOPED_TRACE(name);
        server.on("POST", fixture::kQRCreatePath, sessionReply(emptyAddress ? QString() : pictureUrl(), "qr_1"));
        server.on("GET", kQRPicturePath, reply);
        server.clearRequests();
        QPointer<QRCodePaymentScreen> screen = open();
        ASSERT_TRUE(ts::waitFor([&] { return showsNoCodeText(); }));
        EXPECT_EQ(server.requestsTo(kQRPicturePath).size(), emptyAddress ? 0 : 1);
        EXPECT_EQ(timeShown(), QStringLiteral("05:00"));
        // Long enough for two polls, had the session started. The label stays at its full time
        // because the countdown waits for a decoded picture.
        clock.advance(10s);
        EXPECT_FALSE(screen->sessionStarted());
        EXPECT_EQ(timeShown(), QStringLiteral("05:00"));
        EXPECT_EQ(pollsSeen(1), 0);
        m_navigator->pop();
        // Waits for the old page to go, so that the next case cannot pass on the text this one
        // left in the window.
        ASSERT_TRUE(ts::waitFor([&] { return !screen; }));
    }
}

TEST_F(QRPaymentScreenTest, APaidSessionSaysSoAndGoesHomeAlone)
{
    storeCoupon();
    server.on("GET", kQRStatusPath, paidReply(true));
    (void)openStarted();
    clock.advance(5s);
    // Home is the only route left: both the payment page and "Below" are gone, so going back
    // cannot reopen the payment.
    ASSERT_TRUE(ts::waitFor([&] { return routeNames() == QStringList{"Home"}; }));
    EXPECT_EQ(snackBarText(), QStringLiteral("Payment successful"));
    EXPECT_FALSE(couponStored());
    server.clearRequests();
    // Covers two poll periods, enough to show that the timer has stopped.
    clock.advance(10s);
    EXPECT_EQ(pollsSeen(1), 0);
}

TEST_F(QRPaymentScreenTest, AFailedPollOrCreationClosesThePageWithItsText)
{
    // Here the HTTP status itself is 500, and the server's message is shown to the user unchanged.
    server.on("GET", kQRStatusPath, FakeReply::json({{"message", "Server is busy"}}, 500));
    (void)openStarted();
    clock.advance(5s);
    ASSERT_TRUE(ts::waitFor([&] { return routeNames() == QStringList{"Below"}; }));
    EXPECT_EQ(snackBarText(), QStringLiteral("Server is busy"));
    server.clearRequests();
    clock.advance(10s);
    EXPECT_EQ(pollsSeen(1), 0);

    // A creation reply without an id cannot be read as a session; the text of the reading error
    // becomes the snack bar.
    server.on("POST", fixture::kQRCreatePath,
              FakeReply::json({{"status", 200}, {"message", "ok"}, {"data", {{"qr_code", "https://a/b.png"}}}}));
    (void)open();
    ASSERT_TRUE(ts::waitFor([&] { return routeNames() == QStringList{"Below"}; }));
    EXPECT_EQ(snackBarText(), QStringLiteral(R"("id": missing (expected a string))"));
}

TEST_F(QRPaymentScreenTest, ClosingStopsBothTimersAndANewPageStartsAfresh)
{
    storeCoupon();
    // The delay leaves time to go back while the answer, which would report a payment, is still on
    // its way.
    server.on("GET", kQRStatusPath, paidReply(true).delayedBy(300ms));
    QPointer<QRCodePaymentScreen> first = openStarted();
    clock.advance(5s);
    ASSERT_EQ(pollsSeen(1), 1);
    // Back while the poll is on its way: its answer changes nothing.
    m_navigator->back();
    ASSERT_TRUE(ts::waitFor([&] { return !first; }));
    EXPECT_FALSE(couponStored());
    (void)ts::waitFor([] { return false; }, 400ms);
    // By now 400 ms have passed and the 300 ms answer has arrived. The bloc is read through the
    // navigator and outlives the page, so its state shows that the late payment was ignored.
    EXPECT_TRUE(std::holds_alternative<QRCodePaymentCreatedState>(tk::read<QRCodePaymentBloc>(m_navigator).state()));
    EXPECT_EQ(routeNames(), QStringList{"Below"});
    server.clearRequests();
    clock.advance(10s);
    EXPECT_EQ(pollsSeen(1), 0);

    // The last page timed out; the next one neither closes on that nor shows
    // the last code before its own.
    QPointer<QRCodePaymentScreen> second = openStarted();
    clock.advance(301s);
    ASSERT_TRUE(ts::waitFor([&] { return !second; }));
    // With the session delayed, the third page spends its first moments on whatever state the
    // timed-out one left behind. After 100 ms it must still be open and show no code.
    server.on("POST", fixture::kQRCreatePath, sessionReply(pictureUrl(), "qr_2").delayedBy(300ms));
    QPointer<QRCodePaymentScreen> third = open();
    (void)ts::waitFor([] { return false; }, 100ms);
    EXPECT_EQ(routeNames(), (QStringList{"Below", "QRCodePaymentScreen"}));
    EXPECT_EQ(picture(), nullptr);
    ASSERT_TRUE(ts::waitFor([&] { return third && third->sessionStarted(); }));
}

// A tick repaints the time alone: the page is not built again and nothing
// else on it draws.
TEST_F(QRPaymentScreenTest, OnlyTheTimeLabelRepaintsOnTicks)
{
    QPointer<QRCodePaymentScreen> screen = openStarted();
    ASSERT_TRUE(screen);
    (void)ts::waitFor([] { return false; }, 200ms);
    QWidget* page = screen->findChild<QWidget*>(QStringLiteral("qrCodePaymentPage"));
    QRCodePicture* shownPicture = picture();
    auto* label = window()->findChild<QRCodeTimeLabel*>();

    // Counts paint events per widget. Returning false lets each event go on to its widget, so
    // counting does not alter the drawing.
    struct PaintCounter final : QObject {
        std::map<const QObject*, int> paints;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                ++paints[watched];
            return false;
        }
    } counter;
    // Installed after the pause above, so paints from opening the page are not counted. A widget
    // created later would go uncounted, which is why the page and picture pointers are compared at
    // the end.
    for (QWidget* widget : window()->findChildren<QWidget*>())
        widget->installEventFilter(&counter);
    for (int tick = 1; tick <= 3; ++tick) {
        clock.advance(1s);
        // Each tick's paint is awaited before the next tick, because Qt may merge pending updates
        // into a single paint and the count would fall short of three.
        ASSERT_TRUE(ts::waitFor([&] { return counter.paints[label] >= tick; }));
    }
    (void)ts::waitFor([] { return false; }, 100ms);
    // A widget gets an entry when it paints, so one entry means that nothing but the label did.
    EXPECT_EQ(counter.paints.size(), 1U);
    EXPECT_EQ(counter.paints[label], 3);
    EXPECT_EQ(screen->findChild<QWidget*>(QStringLiteral("qrCodePaymentPage")), page);
    EXPECT_EQ(picture(), shownPicture);
    EXPECT_EQ(timeShown(), QStringLiteral("04:57"));
}

// A code is shown at its own size, and one larger than the cache's limit
// for pictures is kept whole, so no reduction blurs its modules.
TEST_F(QRPaymentScreenTest, ACodeShowsAtItsOwnSizeAndALargeOneIsNotReduced)
{
    // The window must exist before it can be resized, and it must be large enough for a 900 pixel
    // code to fit at its own size.
    startBelow();
    window()->resize(1400, 1300);
    QPointer<QRCodePaymentScreen> small = openStarted();
    ASSERT_TRUE(small);
    EXPECT_EQ(picture()->pictureRect().size(), QSize(330, 330));
    m_navigator->pop();
    ASSERT_TRUE(ts::waitFor([&] { return !small; }));

    // A path of its own, so the cached small picture cannot answer for it.
    const QString largePath = QStringLiteral("/qr/large.png");
    server.on("GET", largePath, FakeReply::text(fixture::qrCodePng(900)));
    server.on("POST", fixture::kQRCreatePath, sessionReply(pictureUrl(largePath), "qr_2"));
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load == 0 ? "downloaded" : "from the cache");
        QPointer<QRCodePaymentScreen> large = openStarted();
        ASSERT_TRUE(large);
        const QImage shown = picture()->picture();
        ASSERT_EQ(shown.size(), QSize(900, 900));
        EXPECT_EQ(picture()->pictureRect().size(), QSize(900, 900));
        int grey = 0;
        // Counts pixels that are neither black nor white: 0 and 255 both leave 0 modulo 255, while
        // a value such as 128 stays 128. Scaling would blend module edges into such greys.
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                grey += qGray(shown.pixel(x, y)) % 255 != 0 ? 1 : 0;
        EXPECT_EQ(grey, 0);
        m_navigator->pop();
        ASSERT_TRUE(ts::waitFor([&] { return !large; }));
    }
    // Both loads together made one request, so the second was the full picture from the cache.
    EXPECT_EQ(server.requestsTo(largePath).size(), 1);
}

} // namespace
