/*
 * Checks timers, delay and now(), mostly on a FakeClock that advance moves, so due times are
 * exact. The last two tests install no fake: they run on the system clock and need waitFor to turn
 * the real event loop.
 */
#include "toolkit/time/clock.h"

#include "tests/support/fake_clock.h"
#include "tests/support/run_task.h"
#include "tests/support/uncaught_errors.h"
#include "tests/support/wait.h"
#include "toolkit/async/detach.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace std::chrono_literals;

TEST(Clock, SingleShotFiresOnceWhenDue)
{
    ts::FakeClock clock;
    int fired = 0;
    // The handle is kept in a local because dropping it would stop the timer.
    const auto timer = tk::singleShot(1000ms, [&fired] { ++fired; });
    clock.advance(999ms);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(timer->isActive());
    clock.advance(1ms);
    EXPECT_EQ(fired, 1);
    clock.advance(5000ms);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(timer->isActive());
}

TEST(Clock, DestroyingOrCancellingATimerStopsIt)
{
    ts::FakeClock clock;
    int fired = 0;
    auto dropped = tk::singleShot(10ms, [&fired] { ++fired; });
    const auto cancelled = tk::periodic(10ms, [&fired] { ++fired; });
    dropped.reset();
    cancelled->cancel();
    clock.advance(100ms);
    EXPECT_EQ(fired, 0);
}

TEST(Clock, PeriodicFiresOncePerElapsedInterval)
{
    struct Case {
        std::chrono::milliseconds interval;
        std::chrono::milliseconds elapsed;
        int expected;
    };
    // The expected count is elapsed divided by interval, rounded down: 300 / 16 gives 18, as the
    // 18th firing is due at 288 ms and the 19th at 304. A single advance must therefore fire a
    // timer several times.
    for (const Case& c :
         {Case{100ms, 99ms, 0}, Case{100ms, 100ms, 1}, Case{100ms, 1050ms, 10}, Case{16ms, 300ms, 18}}) {
        SCOPED_TRACE(c.elapsed.count());
        ts::FakeClock clock;
        int fired = 0;
        const auto timer = tk::periodic(c.interval, [&fired] { ++fired; });
        clock.advance(c.elapsed);
        EXPECT_EQ(fired, c.expected);
    }
}

TEST(Clock, DelayCompletesAfterItsInterval)
{
    ts::FakeClock clock;
    bool done = false;
    // The flag comes in as a parameter, which is copied into the coroutine's frame. A capture
    // would live in the lambda object, a temporary already gone when the coroutine resumes.
    tk::detach([](bool* finished) -> QCoro::Task<> {
        co_await tk::delay(2000ms);
        *finished = true;
    }(&done));
    clock.advance(1999ms);
    EXPECT_FALSE(done);
    clock.advance(1ms);
    EXPECT_TRUE(done);
}

TEST(Clock, NowFollowsTheInstalledClock)
{
    const QDateTime start(QDate(2024, 1, 2), QTime(3, 4));
    ts::FakeClock clock(start);
    clock.advance(1500ms);
    // Time passed is added to the start the fake was given, so now() is exact and not merely
    // close.
    EXPECT_EQ(tk::now(), start.addMSecs(1500));
}

TEST(Clock, TheSystemClocksMonotonicTimeMovesForward)
{
    const std::chrono::milliseconds before = tk::monotonic();
    EXPECT_GT(before.count(), 0);
    EXPECT_TRUE(ts::waitFor([before] { return tk::monotonic() - before >= 20ms; }));
}

TEST(Clock, TheSystemClockGuardsItsCallbacks)
{
    ts::UncaughtErrors errors;
    bool later = false;
    // Due before the other timer, so that one firing shows the loop survived the exception. The
    // collector has to be in place before either runs.
    const auto failing = tk::singleShot(0ms, [] { throw std::runtime_error("timer failed"); });
    const auto next = tk::singleShot(1ms, [&later] { later = true; });
    EXPECT_TRUE(ts::waitFor([&later] { return later; }));
    EXPECT_EQ(errors.messages(), (std::vector<std::string>{"timer failed"}));
}

} // namespace
