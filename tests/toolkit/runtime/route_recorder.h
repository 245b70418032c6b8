#pragma once

#include "toolkit/navigation/navigator_observer.h"
#include "toolkit/navigation/route_future.h"

#include <qcoro/qcorotask.h>

#include <optional>
#include <string>
#include <vector>

namespace ts {

// Writes what a navigator tells its observers as "push Page 2 over Page 1",
// naming routes by the first text their content shows.
class RouteRecorder final : public tk::NavigatorObserver {
public:
    void didPush(tk::Route& route, tk::Route* previous) override;
    void didPop(tk::Route& route, tk::Route* previous) override;
    void didReplace(tk::Route& route, tk::Route& replaced) override;
    void didRemove(tk::Route& route, tk::Route* previous) override;

    [[nodiscard]] const std::vector<std::string>& events() const { return m_events; }
    void clear() { m_events.clear(); }

private:
    void record(const char* what, const tk::Route* route, const char* relation, const tk::Route* other);

    std::vector<std::string> m_events;
};

// What a push completed with, once it has: outer empty while the route is
// still on the stack.
template<typename T>
struct PushOutcome {
    std::optional<std::optional<T>> result;
};

template<typename T>
QCoro::Task<> awaitRoute(tk::RouteFuture<T> future, PushOutcome<T>* outcome)
{
    outcome->result = co_await future;
}

} // namespace ts
