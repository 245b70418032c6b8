#pragma once

#include "toolkit/navigation/route.h"
#include "toolkit/navigation/route_future.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <any>
#include <functional>
#include <memory>
#include <vector>

namespace tk {

class NavigatorKey;
class NavigatorObserver;

// A stack of routes filling this widget; the top one is current. Routes below
// an opaque route are hidden once it has arrived but stay alive. The back
// action (Escape, Alt+Left or the mouse's back button on any widget inside,
// a barrier tap) asks the current route's will-pop hooks and then pops it,
// unless it is the only route or refuses the back action. Keys never reach a
// route below the current one; a route that becomes current takes the focus
// into the widget its content focused while it was made, if any.
//
// A push hands back a RouteFuture that completes with the popped result:
//     auto picked = co_await tk::Navigator::of(this).push<QString>(tk::pageRoute(new PickerScreen));
class Navigator final : public QWidget {
    Q_OBJECT

public:
    // Takes `key` (the root key unless another or none is given); a key
    // names one live navigator at a time.
    explicit Navigator(QWidget* parent = nullptr, NavigatorKey* key = defaultKey());
    ~Navigator() override;
    Q_DISABLE_COPY_MOVE(Navigator)

    // The nearest navigator above `context` (the context included), else the
    // root navigator: a screen being made before it is pushed goes there.
    [[nodiscard]] static Navigator* maybeOf(const QWidget* context);
    // As maybeOf, but throws std::logic_error when there is none.
    [[nodiscard]] static Navigator& of(const QWidget* context);

    // Not owned; an observer must outlive the navigator or be removed.
    void addObserver(NavigatorObserver* observer);
    void removeObserver(NavigatorObserver* observer);

    template<typename T = void>
    RouteFuture<T> push(std::unique_ptr<Route> route)
    {
        return RouteFuture<T>(pushRoute(std::move(route)).popped());
    }

    // Replaces the current route by `route`, completing the old one with `result`.
    template<typename T = void>
    RouteFuture<T> pushReplacement(std::unique_ptr<Route> route, std::any result = {})
    {
        return RouteFuture<T>(replaceRoute(std::move(route), std::move(result)).popped());
    }

    // Pushes `route`, then removes the routes below it down to the first for
    // which `keep` holds; a `keep` that never holds leaves `route` alone.
    template<typename T = void>
    RouteFuture<T> pushAndRemoveUntil(std::unique_ptr<Route> route, const std::function<bool(const Route&)>& keep)
    {
        return RouteFuture<T>(pushRouteAndRemoveUntil(std::move(route), keep).popped());
    }

    // Pops the current route with `result`, whatever its hooks say.
    void pop(std::any result = {});
    // Takes `route` out of the stack wherever it lies, whatever its hooks
    // say: the current route is popped, one below it simply goes. A route
    // not on this navigator's stack is left alone.
    void removeRoute(Route* route);
    // Asks the current route's will-pop hooks, then pops it unless one
    // refused or it is the only route. True when the request was handled:
    // popped, or refused by a hook.
    QCoro::Task<bool> maybePop(std::any result = {});
    // The back action: maybePop without waiting for it.
    void back();

    [[nodiscard]] bool canPop() const { return m_stack.size() > 1; }
    [[nodiscard]] Route* currentRoute() const { return m_stack.empty() ? nullptr : m_stack.back(); }
    // Bottom first.
    [[nodiscard]] const std::vector<Route*>& routes() const { return m_stack; }

Q_SIGNALS:
    void stackChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] static NavigatorKey* defaultKey();

    Route& pushRoute(std::unique_ptr<Route> route);
    Route& replaceRoute(std::unique_ptr<Route> route, std::any result);
    Route& pushRouteAndRemoveUntil(std::unique_ptr<Route> route, const std::function<bool(const Route&)>& keep);

    // Puts `route` on top and starts its arrival; the `retired` routes, no
    // longer on the stack, go once it has arrived.
    Route& install(std::unique_ptr<Route> owned, std::vector<Route*> retired);
    void dispose(Route* route);
    void updateVisibility();
    void focusCurrent();
    [[nodiscard]] bool isBackEvent(QObject* watched, QEvent* event) const;
    // No navigator holds this one.
    [[nodiscard]] bool isOutermost() const;
    // A key meant for a widget in a route of this navigator below the current one.
    [[nodiscard]] bool isCoveredKeyEvent(QObject* watched, QEvent* event) const;

    template<typename Notify>
    void notifyObservers(const Notify& notify);

    NavigatorKey* m_key;
    std::vector<Route*> m_stack;
    std::vector<NavigatorObserver*> m_observers;
};

} // namespace tk
