/*
 * Checks tk::Debouncer on a fake clock: each run() replaces the waiting action and starts the
 * delay afresh, so an action runs only after a full quiet delay. Actions record themselves in a
 * local, which shows which ones ran and in what order.
 */
#include "toolkit/time/debouncer.h"

#include "tests/support/fake_clock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

TEST(Debouncer, RunsOnlyTheLastActionOnceTheDelayPassedWithoutAnother)
{
    struct Case {
        const char* name;
        // Gaps before each run() call, the first measured from the start.
        std::vector<std::chrono::milliseconds> gaps;
        // Indexes of the run() calls whose action was carried out.
        std::vector<int> expected;
    };
    // In "quick typing" the calls come at 0, 200, 400 and 1099 ms, each under 700 ms after the
    // last, so only action 3 runs. In "a pause then a burst" they come at 0, 800 and 900: action 0
    // runs at 700 and action 2 replaces action 1.
    const Case cases[] = {
        {"one call", {0ms}, {0}},
        {"quick typing", {0ms, 200ms, 200ms, 699ms}, {3}},
        {"pauses as long as the delay", {0ms, 700ms, 700ms}, {0, 1, 2}},
        {"a pause then a burst", {0ms, 800ms, 100ms}, {0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ts::FakeClock clock;
        tk::Debouncer debouncer(700ms);
        std::vector<int> ran;
        for (std::size_t i = 0; i < c.gaps.size(); ++i) {
            // Time moves before the call, so a gap of exactly 700 ms runs the waiting action
            // before the next one arrives.
            clock.advance(c.gaps[i]);
            debouncer.run([&ran, i] { ran.push_back(int(i)); });
        }
        clock.advance(699ms);
        EXPECT_TRUE(debouncer.isPending());
        clock.advance(1ms);
        EXPECT_FALSE(debouncer.isPending());
        EXPECT_EQ(ran, c.expected);
    }
}

TEST(Debouncer, CancellingOrDestroyingDropsThePendingAction)
{
    ts::FakeClock clock;
    int ran = 0;
    tk::Debouncer cancelled(100ms);
    auto destroyed = std::make_unique<tk::Debouncer>(100ms);
    cancelled.run([&ran] { ++ran; });
    destroyed->run([&ran] { ++ran; });
    cancelled.cancel();
    destroyed.reset();
    clock.advance(1s);
    EXPECT_EQ(ran, 0);
}

TEST(Debouncer, AnActionMayHandItTheNextOne)
{
    ts::FakeClock clock;
    tk::Debouncer debouncer(100ms);
    std::vector<std::string> ran;
    // The inner run() is called while the first action is still executing; it must neither be lost
    // nor run early, but wait a full delay of its own.
    debouncer.run([&] {
        ran.push_back("first");
        debouncer.run([&] { ran.push_back("second"); });
    });
    clock.advance(100ms);
    EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
    clock.advance(100ms);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

} // namespace
