#pragma once

#include "tests/support/wait.h"

#include <qcoro/qcorotask.h>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace ts {

// Thrown by runTask when the task is still running at the deadline. A test
// that does not expect it fails with this message.
class TaskTimeout final : public std::runtime_error {
public:
    explicit TaskTimeout(std::chrono::milliseconds timeout)
        : std::runtime_error("the task did not finish within " + std::to_string(timeout.count()) + " ms")
    {}
};

namespace detail {

template<typename T>
struct TaskOutcome {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
    std::exception_ptr error;
    [[nodiscard]] bool done() const { return value.has_value() || error; }
};

// Shares the outcome so that a task still running after a timeout writes into
// live memory when it finishes.
template<typename T>
QCoro::Task<> settle(QCoro::Task<T> task, std::shared_ptr<TaskOutcome<T>> outcome)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            outcome->value.emplace();
        } else {
            outcome->value.emplace(co_await std::move(task));
        }
    } catch (...) {
        outcome->error = std::current_exception();
    }
}

} // namespace detail

// Runs the event loop until `task` finishes and returns its value, or rethrows
// the exception it ended with. Throws TaskTimeout when it has not finished
// within `timeout`; the task then runs on and may finish later, so a test that
// expects the timeout must keep alive whatever the task uses. Under a
// FakeClock a task waiting on a timer finishes only once the test advances the
// clock, so advance first.
template<typename T>
T runTask(QCoro::Task<T> task, std::chrono::milliseconds timeout = kDefaultTimeout)
{
    const auto outcome = std::make_shared<detail::TaskOutcome<T>>();
    // QCoro tasks start at once and their frame outlives the dropped Task.
    (void)detail::settle(std::move(task), outcome);
    if (!waitFor([&outcome] { return outcome->done(); }, timeout))
        throw TaskTimeout(timeout);
    if (outcome->error)
        std::rethrow_exception(outcome->error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*outcome->value);
}

} // namespace ts
