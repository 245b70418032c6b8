/*
 * Pins down how timers, delays and the current time behave while a FakeClock is installed. The
 * tests start timers through the tk functions, move time with advance, suspend or setNow, and
 * compare the recorded firings with an expected list. The fixture holds both the clock and that
 * list, and its callbacks note the fake time at which they ran. The last test does without the
 * fixture, because it checks how the clock installs and removes itself.
 */
#include "tests/support/fake_clock.h"

#include "tests/support/qt_printers.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ts {
namespace {

using namespace std::chrono_literals;

// What fired, and the fake time it saw, in milliseconds since the start.
struct Firing {
    QString name;
    qint64 at;
    friend bool operator==(const Firing&, const Firing&) = default;
    friend void PrintTo(const Firing& firing, std::ostream* out)
    {
        *out << firing.name.toStdString() << '@' << firing.at;
    }
};

class FakeClockTest : public ::testing::Test {
protected:
    // A callback that records its firing under `name`.
    [[nodiscard]] std::function<void()> record(const QString& name)
    {
        // The time is read when the callback runs, not when it is made, so it shows what the clock
        // reported during the firing. It counts from defaultStart, so a jump made by setNow would
        // be part of it.
        return [this, name] { fired.push_back({name, clock.defaultStart().msecsTo(tk::now())}); };
    }

    FakeClock clock;
    std::vector<Firing> fired;
};

TEST_F(FakeClockTest, FiresDueTimersInDueOrderAtTheirDueTimes)
{
    const auto late = tk::singleShot(300ms, record("late"));
    const auto first = tk::singleShot(100ms, record("first"));
    const auto middle = tk::singleShot(200ms, record("middle"));
    // Due together with "first" but started after it: ties fire in the order they were started.
    const auto tie = tk::singleShot(100ms, record("tie"));

    // Runs past 100 and 200 and stops at 250. The callbacks see their own due times, not the 250
    // the advance ends at.
    clock.advance(250ms);
    EXPECT_EQ(fired, (std::vector<Firing>{{"first", 100}, {"tie", 100}, {"middle", 200}}));
    EXPECT_EQ(clock.defaultStart().msecsTo(tk::now()), 250);
    EXPECT_EQ(clock.pendingTimers(), 1);
    EXPECT_FALSE(first->isActive());
    EXPECT_TRUE(late->isActive());

    clock.advance(50ms);
    EXPECT_EQ(fired.back(), (Firing{"late", 300}));
    EXPECT_EQ(clock.pendingTimers(), 0);
}

TEST_F(FakeClockTest, RepeatsPeriodicTimersUntilTheHandleGoes)
{
    auto ticker = tk::periodic(100ms, record("tick"));
    // Three whole periods fit into 350 ms; the fourth tick is due at 400 and stays pending.
    clock.advance(350ms);
    EXPECT_EQ(fired, (std::vector<Firing>{{"tick", 100}, {"tick", 200}, {"tick", 300}}));
    EXPECT_EQ(clock.pendingTimers(), 1);

    ticker.reset();
    clock.advance(1s);
    EXPECT_EQ(fired.size(), 3u);
    EXPECT_EQ(clock.pendingTimers(), 0);
}

TEST_F(FakeClockTest, CallbacksMayCancelAndStartTimersDuringAnAdvance)
{
    std::unique_ptr<tk::Timer> cancelled = tk::singleShot(150ms, record("cancelled"));
    std::unique_ptr<tk::Timer> started;
    std::unique_ptr<tk::Timer> ticker;
    const auto trigger = tk::singleShot(100ms, [&] {
        record("trigger")();
        cancelled->cancel();
        // Started at 100 while the advance is under way, so it falls due at 120 and still fires
        // within the same advance.
        started = tk::singleShot(20ms, record("started"));
    });
    int ticks = 0;
    ticker = tk::periodic(50ms, [&] {
        record("ticker")();
        if (++ticks == 3)
            ticker.reset();
    });

    clock.advance(1s);
    EXPECT_EQ(fired, (std::vector<Firing>{
                         {"ticker", 50}, {"trigger", 100}, {"ticker", 100}, {"started", 120}, {"ticker", 150}}));
    EXPECT_EQ(clock.pendingTimers(), 0);
}

TEST_F(FakeClockTest, DelayCompletesOnAdvanceAndQueuedWorkRunsWithin)
{
    bool queuedWorkDone = false;
    QObject context;
    // The closure needs a name: the coroutine reads its captures through it after resuming, when a
    // temporary would be gone.
    auto waiter = [&]() -> QCoro::Task<> {
        co_await tk::delay(500ms);
        QMetaObject::invokeMethod(
            &context, [&] { queuedWorkDone = true; }, Qt::QueuedConnection);
    };
    QCoro::Task<> task = waiter();

    clock.advance(499ms);
    EXPECT_FALSE(task.isReady());
    // Completes the delay at exactly 500 ms. The call queued after it also runs before advance
    // returns.
    clock.advance(1ms);
    EXPECT_TRUE(task.isReady());
    EXPECT_TRUE(queuedWorkDone);
}

TEST_F(FakeClockTest, SettingTheWallClockFiresNothing)
{
    const auto timer = tk::singleShot(100ms, record("timer"));
    const QDateTime newYear(QDate(2025, 1, 1), QTime(0, 0));
    clock.setNow(newYear);
    EXPECT_EQ(tk::now(), newYear);
    EXPECT_TRUE(fired.empty());

    clock.advance(100ms);
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_EQ(tk::now(), newYear.addMSecs(100));
}

TEST_F(FakeClockTest, MonotonicTimeFollowsAdvanceAndSuspendButNotTheWallClock)
{
    const std::chrono::milliseconds start = tk::monotonic();
    clock.setNow(clock.defaultStart().addDays(-3));
    EXPECT_EQ(tk::monotonic(), start);
    clock.advance(250ms);
    clock.suspend(1h);
    EXPECT_EQ(tk::monotonic() - start, 1h + 250ms);
    EXPECT_EQ(tk::now(), clock.defaultStart().addDays(-3).addMSecs(3600250));
}

TEST_F(FakeClockTest, TimersThatFellDueDuringASuspendFireOnceOnTheNextAdvance)
{
    const auto tick = tk::periodic(1s, record("tick"));
    const auto once = tk::singleShot(500ms, record("once"));
    clock.suspend(10s);
    EXPECT_TRUE(fired.empty());
    clock.advance(0ms);
    // Both see 10000 and fire in starting order, although "once" was due first. The nine other
    // ticks missed meanwhile are not made up, and the next comes a full period later, at 11000.
    EXPECT_EQ(fired, (std::vector<Firing>{{"tick", 10000}, {"once", 10000}}));
    clock.advance(1s);
    EXPECT_EQ(fired.back(), (Firing{"tick", 11000}));
    EXPECT_EQ(fired.size(), 3u);
}

TEST(FakeClock, InstallsItselfWhileItLivesAndOutlivedHandlesStayHarmless)
{
    tk::Clock* const before = &tk::clock();
    std::unique_ptr<tk::Timer> outlived;
    {
        FakeClock clock(QDateTime(QDate(2030, 6, 1), QTime(12, 0)));
        EXPECT_EQ(&tk::clock(), &clock);
        EXPECT_EQ(tk::now(), QDateTime(QDate(2030, 6, 1), QTime(12, 0)));
        outlived = tk::singleShot(1s, [] { FAIL() << "fired after its clock was gone"; });
    }
    EXPECT_EQ(&tk::clock(), before);
    EXPECT_FALSE(outlived->isActive());
    outlived->cancel();
}

} // namespace
} // namespace ts
