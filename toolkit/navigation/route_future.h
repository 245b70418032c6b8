#pragma once

#include "toolkit/async/completer.h"

#include <any>
#include <coroutine>
#include <optional>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace tk {
namespace detail {

void warnRouteResultType(const std::type_info& expected, const std::type_info& actual);

template<typename T>
std::optional<T> routeResult(const std::any& result)
{
    if (!result.has_value())
        return std::nullopt;
    if (const T* value = std::any_cast<T>(&result))
        return *value;
    warnRouteResultType(typeid(T), result.type());
    return std::nullopt;
}

} // namespace detail

// What a push hands back: awaitable in any coroutine, it completes when the
// route leaves the stack, with the value the route was popped with as a `T`,
// or nothing when it was popped without a value (a dismissed dialog), removed,
// or popped with a value of another type. `RouteFuture<>` only waits.
// Dropping it does not affect the route.
//
//     const std::optional<int> picked = co_await tk::showModalBottomSheet<int>(this, sheet);
template<typename T = void>
class RouteFuture final {
public:
    explicit RouteFuture(Completer<std::any>::Future popped) : m_popped(std::move(popped)) {}

    [[nodiscard]] bool await_ready() const noexcept { return m_popped.await_ready(); }
    void await_suspend(std::coroutine_handle<> waiter) { m_popped.await_suspend(waiter); }
    auto await_resume()
    {
        const std::any result = m_popped.await_resume();
        if constexpr (!std::is_void_v<T>)
            return detail::routeResult<T>(result);
    }

private:
    Completer<std::any>::Future m_popped;
};

} // namespace tk
