#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace tk {

// Where errors go that nobody catches: exceptions escaping a slot, a timer
// callback, a channel handler or a detached task. The app installs crash
// reporting here; until then errors are written to the warning log.
using UncaughtErrorHandler = std::function<void(std::exception_ptr error)>;

void setUncaughtErrorHandler(UncaughtErrorHandler handler);
void reportUncaught(std::exception_ptr error);

// The error's message (what() of a std::exception), for logs and reports.
[[nodiscard]] std::string describeError(const std::exception_ptr& error);

// Runs `callable` and hands any exception to the uncaught-error handler, so
// that nothing escapes into the Qt event loop.
template<typename Callable>
void guarded(Callable&& callable) noexcept
{
    try {
        std::forward<Callable>(callable)();
    } catch (...) {
        reportUncaught(std::current_exception());
    }
}

} // namespace tk
