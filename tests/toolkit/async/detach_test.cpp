/*
 * Checks where exceptions go when no one awaits the work: detach, guarded and reportUncaught pass
 * them to the uncaught-error handler. UncaughtErrors stands in as that handler and collects the
 * messages, while a fake clock decides when a delayed task resumes.
 */
#include "toolkit/async/detach.h"

#include "tests/support/fake_clock.h"
#include "tests/support/uncaught_errors.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/time/clock.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace std::chrono_literals;

QCoro::Task<> failAfter(std::chrono::milliseconds wait, bool* reached)
{
    // With no wait the coroutine never suspends, so it has already failed by the time detach
    // receives the task. With a wait it fails later, when the clock resumes it.
    if (wait > 0ms)
        co_await tk::delay(wait);
    *reached = true;
    throw std::runtime_error("task failed");
}

TEST(Detach, AnExceptionReachesTheHookWhetherThrownAtOnceOrAfterAWait)
{
    for (const auto wait : {0ms, 100ms}) {
        SCOPED_TRACE(wait.count());
        ts::FakeClock clock;
        ts::UncaughtErrors errors;
        bool reached = false;

        tk::detach(failAfter(wait, &reached));
        clock.advance(wait);

        EXPECT_TRUE(reached);
        EXPECT_EQ(errors.messages(), (std::vector<std::string>{"task failed"}));
    }
}

TEST(Detach, ATaskRunsOnAfterItsCallerDroppedIt)
{
    ts::FakeClock clock;
    ts::UncaughtErrors errors;
    int steps = 0;
    // The counter is passed as a parameter because the lambda object is gone before the second
    // step runs.
    tk::detach([](int* count) -> QCoro::Task<> {
        ++*count;
        co_await tk::delay(50ms);
        ++*count;
    }(&steps));
    EXPECT_EQ(steps, 1);
    clock.advance(50ms);
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(errors.messages().empty());
}

TEST(Guarded, HandsAnExceptionToTheHookAndReturns)
{
    ts::UncaughtErrors errors;
    bool after = false;
    tk::guarded([] { throw std::logic_error("slot failed"); });
    // Reaching this second call shows that the first one returned instead of letting its exception
    // through.
    tk::guarded([&after] { after = true; });
    EXPECT_TRUE(after);
    EXPECT_EQ(errors.messages(), (std::vector<std::string>{"slot failed"}));
}

TEST(UncaughtError, AFailingHandlerDoesNotEscape)
{
    tk::setUncaughtErrorHandler([](std::exception_ptr) { throw std::runtime_error("handler failed"); });
    EXPECT_NO_THROW(tk::reportUncaught(std::make_exception_ptr(std::runtime_error("original"))));
    // The handler is shared by the whole program; left in place, the throwing one would serve
    // later tests too.
    tk::setUncaughtErrorHandler({});
}

} // namespace
