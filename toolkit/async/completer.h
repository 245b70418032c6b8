#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <qcoro/coroutine.h>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace tk {

// A value that arrives later, completed from a callback and awaited by any
// number of coroutines: `co_await completer.future()`. Completing resumes the
// waiters at once, in the order they started waiting, as QCoro does for
// signals. Only the first completion counts; later ones are ignored, so a
// callback that may fire twice cannot resume a waiter twice.
template<typename T = void>
class Completer final {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    struct State {
        std::optional<Value> value;
        std::exception_ptr error;
        std::vector<std::coroutine_handle<>> waiters;
        [[nodiscard]] bool done() const { return value.has_value() || error; }
    };

public:
    class Future {
    public:
        explicit Future(std::shared_ptr<State> state) : m_state(std::move(state)) {}

        [[nodiscard]] bool await_ready() const noexcept { return m_state->done(); }
        void await_suspend(std::coroutine_handle<> waiter) { m_state->waiters.push_back(waiter); }
        T await_resume()
        {
            if (m_state->error)
                std::rethrow_exception(m_state->error);
            if constexpr (!std::is_void_v<T>)
                return *m_state->value;
        }

    private:
        std::shared_ptr<State> m_state;
    };

    Completer() : m_state(std::make_shared<State>()) {}

    [[nodiscard]] Future future() const { return Future(m_state); }
    [[nodiscard]] bool isCompleted() const { return m_state->done(); }

    template<typename... Args>
    void complete(Args&&... args)
    {
        if (m_state->done())
            return;
        if constexpr (std::is_void_v<T>)
            m_state->value.emplace();
        else
            m_state->value.emplace(std::forward<Args>(args)...);
        resumeWaiters();
    }

    void completeError(std::exception_ptr error)
    {
        if (m_state->done())
            return;
        m_state->error = error ? error : std::make_exception_ptr(std::logic_error("completed with no error"));
        resumeWaiters();
    }

private:
    void resumeWaiters()
    {
        // Keep the state alive while waiters run: one of them may drop the
        // last Completer.
        const std::shared_ptr<State> state = m_state;
        const auto waiters = std::exchange(state->waiters, {});
        for (std::coroutine_handle<> waiter : waiters)
            waiter.resume();
    }

    std::shared_ptr<State> m_state;
};

} // namespace tk
