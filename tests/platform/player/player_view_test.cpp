/*
 * Checks the player view from the outside: its seek buttons, its pausing when the window goes
 * away, its first-frame signal and its watermark. The playback tests build on the shared player
 * fixture, whose TearDown puts the global options back, so a test may change them. The watermark
 * tests load no media and move time by hand with a fake clock, so jumps come at exact moments and
 * without waiting.
 */
#include "platform/player/player_view.h"
#include "tests/platform/player/player_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/wait.h"

#include <QImage>
#include <QLabel>
#include <QToolButton>

#include <functional>
#include <optional>
#include <utility>

namespace {

using player::MediaResource;
using player::PlayerView;
using namespace std::chrono_literals;

class PlayerViewTest : public ts::PlayerTest {
protected:
    // A paused player at `seconds` of the 100-second clip.
    void loadPausedAt(PlayerView& view, double seconds)
    {
        ASSERT_FALSE(view.setResource(MediaResource{QUrl::fromLocalFile(clipPath()), {}, QStringLiteral("Clip")}));
        // The forward button limits its target by the duration, so the helper waits until that is
        // known. Pausing comes before the seek, or the position would run on while a test reads
        // it.
        ASSERT_TRUE(ts::waitFor([&] { return view.player() && view.player()->duration() > 0; }));
        view.player()->pause();
        seekAndWait(view, seconds);
    }

    void seekAndWait(PlayerView& view, double seconds)
    {
        std::optional<bool> finished;
        view.seek(seconds, [&finished](bool done) { finished = done; });
        ASSERT_TRUE(ts::waitFor([&] { return finished.has_value(); }));
        ASSERT_TRUE(*finished);
    }
};

TEST_F(PlayerViewTest, SeekButtonsMoveTenSecondsWithinTheClip)
{
    // A step back that would reach 0 or less goes to 1.0: 4 - 10 and 10 - 10 both end there, while
    // 10.5 - 10 = 0.5 stands. A step forward stops at the duration: 95 + 10 = 105 becomes 100.
    const struct {
        double from;
        bool forward;
        double to;
    } cases[] = {
        {4.0, false, 1.0},   {10.0, false, 1.0}, {10.5, false, 0.5},
        {30.0, false, 20.0}, {80.0, true, 90.0}, {95.0, true, 100.0},
    };
    PlayerView view;
    for (const auto& [from, forward, to] : cases) {
        loadPausedAt(view, from);
        if (forward)
            view.forwardButton()->click();
        else
            view.backwardButton()->click();
        // The clip's last frame starts a frame before its end.
        EXPECT_TRUE(ts::waitFor([&] { return std::abs(view.player()->currentTime() - to) < 0.25; }))
            << from << (forward ? " forward" : " back") << " gave " << view.player()->currentTime();
    }
}

// Until the duration is known (it comes after the media opens, and a live
// stream never has one) a forward seek is not held at 0.
TEST_F(PlayerViewTest, SeekingForwardBeforeTheDurationIsKnown)
{
    PlayerView view;
    ASSERT_FALSE(view.setResource(MediaResource{QUrl::fromLocalFile(clipPath()), {}, QStringLiteral("Clip")}));
    ASSERT_TRUE(view.player());
    std::optional<double> durationAtTap;
    // The tap happens inside the signal, when the file is open and the duration still reads 0; the
    // check below confirms that, as a later tap would be an ordinary seek. Paused first, the clip
    // stays at the 10 seconds it reaches.
    QObject::connect(view.player(), &player::Player::fileLoaded, &view, [&] {
        durationAtTap = view.player()->duration();
        view.player()->pause();
        view.forwardButton()->click();
    });
    ASSERT_TRUE(ts::waitFor([&] { return durationAtTap.has_value(); }));
    EXPECT_EQ(*durationAtTap, 0.0);
    EXPECT_TRUE(ts::waitFor([&] { return std::abs(view.player()->currentTime() - 10.0) < 0.25; }))
        << "forward gave " << view.player()->currentTime();
}

// The desktop reports no hidden application state, so the view watches its
// window: minimised or hidden, playback stops unless background play is on.
TEST_F(PlayerViewTest, PausesWhenItsWindowIsMinimisedOrHidden)
{
    const std::pair<const char*, std::function<void(QWidget&)>> leavings[] = {
        {"minimised", [](QWidget& window) { window.showMinimized(); }},
        {"hidden", [](QWidget& window) { window.hide(); }},
    };
    for (const bool backgroundPlay : {false, true}) {
        player::globalPlayerOptions().backgroundPlay = backgroundPlay;
        for (const auto& [how, leave] : leavings) {
            QWidget window;
            window.resize(320, 240);
            auto* view = new PlayerView(&window);
            window.show();
            ASSERT_FALSE(view->setResource(MediaResource{QUrl::fromLocalFile(clipPath()), {}, QStringLiteral("Clip")}));
            ASSERT_TRUE(ts::waitFor([&] { return view->player()->state() == player::Player::State::playing; }));
            leave(window);
            const auto expected = backgroundPlay ? player::Player::State::playing : player::Player::State::paused;
            EXPECT_TRUE(ts::waitFor([&] { return view->player()->state() == expected; }))
                << how << (backgroundPlay ? " with background play" : "");
            // With background play the expected state is the one before leaving, so the wait above
            // can succeed at once. The extra 200 ms gives a late pause time to show.
            ts::waitFor([] { return false; }, 200ms);
            EXPECT_EQ(view->player()->state(), expected) << how << (backgroundPlay ? " with background play" : "");
        }
    }
}

TEST_F(PlayerViewTest, SeekButtonsWithoutAPlayer)
{
    PlayerView view;
    QStringList lines;
    static QStringList* captured = &lines;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { captured->append(text); });
    view.backwardButtonTapped();
    view.forwardButtonTapped();
    qInstallMessageHandler(previous);
    // Two taps, one line: one of the two directions returns without a message when there is no
    // player.
    EXPECT_EQ(lines, QStringList{QStringLiteral("Seeking  Current playback time is nil.")});
}

TEST_F(PlayerViewTest, ReportsTheFirstFrameOnlyOnceVideoIsDrawn)
{
    // The fixture chose no video output; this test needs frames drawn in the view.
    player::globalPlayerOptions().videoOutput = player::VideoOutput::view;
    PlayerView view;
    view.resize(320, 240);
    view.show();
    std::optional<double> durationAtFirstFrame;
    QObject::connect(&view, &PlayerView::firstFrameShown, &view,
                     [&] { durationAtFirstFrame = view.player()->duration(); });
    ASSERT_FALSE(view.setResource(MediaResource{QUrl::fromLocalFile(clipPath()), {}, QStringLiteral("Clip")}));
    // Resizing before any frame exists redraws nothing.
    view.resize(330, 250);
    ASSERT_TRUE(ts::waitFor([&] { return durationAtFirstFrame.has_value(); }));
    EXPECT_GT(*durationAtFirstFrame, 0);
    const QImage picture = view.grab().toImage();
    const QColor middle = picture.pixelColor(picture.width() / 2, picture.height() / 3);
    // Black adds up to 0, so a sum above 60 tells a drawn picture from an empty view.
    EXPECT_GT(middle.red() + middle.green() + middle.blue(), 60) << middle.name().toStdString();
}

// Member order matters: the clock is in place before the view is made and outlives it, and the
// window exists before it becomes the view's parent. The window deletes the view, so m_view is a
// plain pointer.
class WatermarkTest : public ::testing::Test {
protected:
    WatermarkTest()
    {
        m_window.resize(800, 600);
        m_window.show();
    }

    ts::FakeClock m_clock;
    QWidget m_window;
    PlayerView* m_view = new PlayerView(&m_window);
};

TEST_F(WatermarkTest, JumpsInsideTheViewEveryInterval)
{
    m_view->resize(400, 300);
    m_view->setUpWatermark(QStringLiteral("9876543210"), 2.5);
    QLabel* label = m_view->watermarkLabel();
    ASSERT_EQ(m_view->controlOverlay()->size(), QSize(400, 300));
    EXPECT_EQ(label->pos(), QPoint(0, 0));
    EXPECT_TRUE(label->styleSheet().contains(QLatin1String("rgba(255, 255, 255, 51)")));
    EXPECT_TRUE(label->font().bold());

    QList<QPoint> places;
    // Each advance is one full interval, 2.5 s = 2500 ms. The test asks for more than one distinct
    // place in eight, so a jump may land where an earlier one did.
    for (int move = 0; move < 8; ++move) {
        m_clock.advance(2500ms);
        places.append(label->pos());
        EXPECT_TRUE(m_view->controlOverlay()->rect().contains(label->geometry())) << label->geometry().x();
    }
    EXPECT_GT(QSet<QPoint>(places.begin(), places.end()).size(), 1);
    // One millisecond short of the next jump, so the label must not have moved.
    m_clock.advance(2499ms);
    EXPECT_EQ(label->pos(), places.last());
}

TEST_F(WatermarkTest, AnEmptyTextStillMakesAMovingLabel)
{
    m_view->resize(400, 300);
    m_view->setUpWatermark(QString(), 2.0);
    QLabel* label = m_view->watermarkLabel();
    EXPECT_GT(label->width(), 0);
    QList<QPoint> places;
    for (int move = 0; move < 8; ++move) {
        m_clock.advance(2000ms);
        places.append(label->pos());
    }
    EXPECT_GT(QSet<QPoint>(places.begin(), places.end()).size(), 1);
}

TEST_F(WatermarkTest, ALabelThatDoesNotFitYetMovesOnceTheViewIsLaidOut)
{
    m_view->resize(20, 10);
    m_view->setUpWatermark(QStringLiteral("9876543210"), 2.5);
    m_clock.advance(2500ms);
    EXPECT_EQ(m_view->watermarkLabel()->pos(), QPoint(0, 0));
    // The label stays at the corner while it has no room, but the timer has to be set again, or it
    // would not move after the resize.
    EXPECT_EQ(m_clock.pendingTimersDueWithin(2500ms), 1);

    m_view->resize(400, 300);
    bool moved = false;
    for (int move = 0; move < 8 && !moved; ++move) {
        m_clock.advance(2500ms);
        moved = m_view->watermarkLabel()->pos() != QPoint(0, 0);
    }
    EXPECT_TRUE(moved);
}

TEST_F(WatermarkTest, StopsForGoodOnceTakenOutOfItsParent)
{
    m_view->resize(400, 300);
    m_view->setUpWatermark(QStringLiteral("9876543210"), 2.5);
    m_view->setParent(nullptr);
    // Without a parent the view is no longer deleted by the window, so ownership passes to this
    // pointer; it goes before the clock does.
    const std::unique_ptr<PlayerView> owned(m_view);
    EXPECT_EQ(m_clock.pendingTimersDueWithin(2500ms), 0);
    EXPECT_TRUE(m_view->watermarkLabel()->isHidden());
}

} // namespace
