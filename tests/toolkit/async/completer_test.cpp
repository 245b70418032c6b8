/*
 * Checks how tk::Completer hands a value or an error to the coroutines awaiting its future. A
 * coroutine runs at once up to its co_await, and complete() resumes it before returning, so
 * results can be checked on the next line without an event loop.
 */
#include "toolkit/async/completer.h"

#include "tests/support/run_task.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The completer is taken by value: copies share one state, so completing the test's own copy
// resumes this one. Callers discard the task, which does not stop the coroutine.
QCoro::Task<> awaitInto(tk::Completer<int> completer, std::vector<std::string>* log, std::string name)
{
    const int value = co_await completer.future();
    log->push_back(name + "=" + std::to_string(value));
}

TEST(Completer, ResumesEveryWaiterInOrderWithTheFirstValueOnly)
{
    tk::Completer<int> completer;
    std::vector<std::string> log;
    (void)awaitInto(completer, &log, "a");
    (void)awaitInto(completer, &log, "b");
    EXPECT_TRUE(log.empty());

    completer.complete(7);
    // Once completed, further values and errors are ignored without throwing.
    completer.complete(8);
    completer.completeError(std::make_exception_ptr(std::runtime_error("late")));

    EXPECT_EQ(log, (std::vector<std::string>{"a=7", "b=7"}));
    EXPECT_TRUE(completer.isCompleted());
}

TEST(Completer, AwaitingACompletedOneDoesNotSuspend)
{
    tk::Completer<int> completer;
    completer.complete(3);
    std::vector<std::string> log;
    (void)awaitInto(completer, &log, "late");
    EXPECT_EQ(log, (std::vector<std::string>{"late=3"}));
}

TEST(Completer, AnErrorIsRethrownToTheWaiter)
{
    tk::Completer<> completer;
    auto waiting = [](tk::Completer<> done) -> QCoro::Task<> { co_await done.future(); }(completer);
    // The exception ends the waiting coroutine and stays in its task until runTask rethrows it
    // here.
    completer.completeError(std::make_exception_ptr(std::runtime_error("failed")));
    EXPECT_THROW(ts::runTask(std::move(waiting)), std::runtime_error);
}

TEST(Completer, AWaiterMayDropTheLastCompleter)
{
    auto completer = std::make_unique<tk::Completer<int>>();
    int seen = 0;
    // The future is passed apart from its owner, because the coroutine destroys the completer
    // while complete(5) is still on the stack. complete() must not use the object after resuming a
    // waiter.
    auto waiting = [](tk::Completer<int>::Future future, std::unique_ptr<tk::Completer<int>>* owner,
                      int* out) -> QCoro::Task<> {
        *out = co_await future;
        owner->reset();
    }(completer->future(), &completer, &seen);
    completer->complete(5);
    EXPECT_EQ(seen, 5);
    EXPECT_EQ(completer, nullptr);
}

} // namespace
