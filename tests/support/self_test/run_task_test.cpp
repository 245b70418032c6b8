/*
 * Checks the three ways runTask can end: with the task's value, with its exception, or with a
 * TaskTimeout. The small coroutines below suspend first, so runTask has to wait for them.
 */
#include "tests/support/run_task.h"

#include "toolkit/async/completer.h"
#include "toolkit/time/clock.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ts {
namespace {

using namespace std::chrono_literals;

// Each needs the event loop to run: the process clock's timers are real QTimers.
QCoro::Task<int> answerLater()
{
    co_await tk::delay(10ms);
    co_return 42;
}

QCoro::Task<> succeedLater(bool& done)
{
    co_await tk::delay(10ms);
    done = true;
}

QCoro::Task<int> failLater()
{
    co_await tk::delay(10ms);
    throw std::runtime_error("server said no");
}

// Taken by value, so the completer lives in the coroutine's frame for as long as the task is
// suspended.
QCoro::Task<int> awaitCompletion(tk::Completer<int> completer)
{
    co_return co_await completer.future();
}

TEST(RunTask, ReturnsTheValueOfAFinishedTask)
{
    EXPECT_EQ(runTask(answerLater()), 42);

    bool done = false;
    runTask(succeedLater(done));
    EXPECT_TRUE(done);
}

TEST(RunTask, RethrowsTheTasksException)
{
    try {
        (void)runTask(failLater());
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "server said no");
    }
}

TEST(RunTask, ReportsATaskStillRunningAtTheDeadline)
{
    // Declared outside the try block, so that it can still complete the task after the timeout has
    // been caught.
    tk::Completer<int> never;
    try {
        (void)runTask(awaitCompletion(never), 30ms);
        FAIL() << "no timeout";
    } catch (const TaskTimeout& timeout) {
        EXPECT_STREQ(timeout.what(), "the task did not finish within 30 ms");
    }
    // Finishing after the timeout must not touch freed memory.
    never.complete(1);
}

} // namespace
} // namespace ts
