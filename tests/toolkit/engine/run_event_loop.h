#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace engine_test {

// Long enough for a loaded machine, short enough that a hang fails fast.
inline constexpr std::chrono::milliseconds kTimeout{5000};

// Spins the event loop until `done` holds or `timeout` passes; true when it holds.
inline bool spinUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = kTimeout)
{
    const QDeadlineTimer deadline(timeout);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// Runs `task` to completion on the event loop and gives its result, or throws
// what it threw; throws std::runtime_error when it is not done within `timeout`.
template<typename T>
T runTask(QCoro::Task<T> task, std::chrono::milliseconds timeout = kTimeout)
{
    struct Outcome {
        std::optional<T> value;
        std::exception_ptr error;
        bool done = false;
    };
    const auto outcome = std::make_shared<Outcome>();
    // The outcome is shared so that a task still running after a timeout has
    // somewhere to write.
    const auto capture = [](QCoro::Task<T> running, std::shared_ptr<Outcome> into) -> QCoro::Task<> {
        try {
            into->value.emplace(co_await std::move(running));
        } catch (...) {
            into->error = std::current_exception();
        }
        into->done = true;
    };
    (void)capture(std::move(task), outcome);
    if (!spinUntil([&outcome] { return outcome->done; }, timeout))
        throw std::runtime_error("the task did not complete in time");
    if (outcome->error)
        std::rethrow_exception(outcome->error);
    return std::move(*outcome->value);
}

} // namespace engine_test
