/*
 * Checks how a debouncer delays, replaces, drops and awaits the action given to it. Time moves
 * only when a test advances the fake clock, so each delay can be probed to the millisecond. Calls
 * go through watch(), whose flag tells whether a call's task has completed, which is a separate
 * question from whether its action ran. The clock is declared before the debouncer, so it is there
 * when the debouncer is built and outlives it.
 */
#include "app/helpers/debouncer.h"

#include "tests/support/fake_clock.h"
#include "toolkit/async/completer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Watches a call's task: whether it has completed.
QCoro::Task<> markDone(QCoro::Task<> task, std::shared_ptr<bool> done)
{
    co_await std::move(task);
    *done = true;
}

// The flag is shared because markDone() runs on after its own task is discarded here, and may set
// it long after this function has returned.
std::shared_ptr<bool> watch(QCoro::Task<> task)
{
    auto done = std::make_shared<bool>(false);
    (void)markDone(std::move(task), done);
    return done;
}

TEST(AppDebouncer, RunsOnlyTheLastCallOnceItsDelayHasPassed)
{
    ts::FakeClock clock;
    Debouncer debouncer(700ms);
    std::vector<int> ran;

    const auto first = watch(debouncer.call([&ran] { ran.push_back(1); }));
    clock.advance(300ms);
    const auto second = watch(debouncer.call([&ran] { ran.push_back(2); }));
    // The superseded call completes at once and never runs.
    EXPECT_TRUE(*first);
    EXPECT_FALSE(*second);

    // The second call waits its own 700 ms from the moment it was made, so after 699 ms it is
    // still one short, although 999 ms have passed since the first.
    clock.advance(699ms);
    EXPECT_TRUE(ran.empty());
    clock.advance(1ms);
    EXPECT_EQ(ran, std::vector<int>{2});
    EXPECT_TRUE(*second);
}

TEST(AppDebouncer, CancelOrDestructionDropsThePendingAction)
{
    ts::FakeClock clock;
    int ran = 0;
    auto debouncer = std::make_unique<Debouncer>(1s);
    const auto cancelled = watch(debouncer->call([&ran] { ++ran; }));
    clock.advance(500ms);
    debouncer->cancel();
    EXPECT_TRUE(*cancelled);

    const auto destroyed = watch(debouncer->call([&ran] { ++ran; }));
    debouncer.reset();
    EXPECT_TRUE(*destroyed);
    // Two seconds is past the one-second delay of both calls, so a timer left behind would show up
    // in the count.
    clock.advance(2s);
    EXPECT_EQ(ran, 0);
}

TEST(AppDebouncer, AnActionThatReturnsATaskIsAwaited)
{
    ts::FakeClock clock;
    Debouncer debouncer(800ms);
    tk::Completer<> actionDone;
    bool started = false;
    const auto call = watch(debouncer.call([&]() -> QCoro::Task<> {
        started = true;
        co_await actionDone.future();
    }));

    clock.advance(800ms);
    EXPECT_TRUE(started);
    EXPECT_FALSE(*call);
    actionDone.complete();
    EXPECT_TRUE(*call);
}

TEST(AppDebouncer, AnActionMayCallAgainAndTheNewCallWaitsItsOwnDelay)
{
    ts::FakeClock clock;
    Debouncer debouncer(1500ms);
    int ran = 0;
    std::shared_ptr<bool> again;
    (void)watch(debouncer.call([&] {
        ++ran;
        again = watch(debouncer.call([&ran] { ++ran; }));
    }));
    // The action ran at 1500 ms and called again from inside itself, so the second run is due at
    // 3000 ms.
    clock.advance(1500ms);
    EXPECT_EQ(ran, 1);
    clock.advance(1500ms);
    EXPECT_EQ(ran, 2);
    EXPECT_TRUE(*again);
}

} // namespace
