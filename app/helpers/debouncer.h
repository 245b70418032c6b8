#pragma once

#include "toolkit/async/completer.h"
#include "toolkit/time/debouncer.h"

#include <qcoro/qcorotask.h>

#include <chrono>
#include <concepts>
#include <memory>
#include <type_traits>

// The search boxes' and seek buttons' debouncer: tk::Debouncer's timing, with
// a task per call that completes once that call's action has run. A call that
// a later call or cancel() supersedes never runs its action, and its task
// completes at once with nothing; so does a pending one when the debouncer is
// destroyed, so nobody waits on it for ever.
class Debouncer final {
public:
    explicit Debouncer(std::chrono::milliseconds delay);
    ~Debouncer();
    Q_DISABLE_COPY_MOVE(Debouncer)

    // Runs `action` once `delay` has passed without another call. An action
    // that returns a task is awaited: the call completes when it does, with
    // its exception if it throws. The debouncer may be destroyed by the action.
    template<typename Action>
    requires std::invocable<Action&> QCoro::Task<> call(Action action)
    {
        // Taken before the first suspension, while the debouncer surely lives;
        // after it only the coroutine's own frame is touched. Awaited into a
        // variable: GCC 12 loses the frame of a co_await under `if (!...)`.
        const bool due = co_await turn();
        if (!due)
            co_return;
        if constexpr (std::is_void_v<std::invoke_result_t<Action&>>)
            action();
        else
            co_await action();
    }

    void cancel();

private:
    // Restarts the timer; completes with true when it fires, false when
    // superseded.
    [[nodiscard]] tk::Completer<bool>::Future turn();
    void dropPending();

    tk::Debouncer m_timer;
    std::shared_ptr<tk::Completer<bool>> m_pending;
};
