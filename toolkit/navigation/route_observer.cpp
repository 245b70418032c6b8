#include "toolkit/navigation/route_observer.h"

#include "toolkit/navigation/page_route.h"

#include <QPointer>

namespace tk {
namespace {

bool arePages(const Route& route, const Route* previous)
{
    return qobject_cast<const PageRoute*>(&route) && qobject_cast<const PageRoute*>(previous);
}

} // namespace

Subscription RouteObserver::subscribe(const QWidget* screen, RouteAware aware)
{
    return m_changes.add([screen = QPointer<const QWidget>(screen), aware = std::move(aware)](const Change& change) {
        if (!screen || Route::of(screen) != change.covered)
            return;
        const auto& callback = change.kind == Change::Kind::PushNext ? aware.didPushNext : aware.didPopNext;
        if (callback)
            callback();
    });
}

void RouteObserver::didPush(Route& route, Route* previous)
{
    if (arePages(route, previous))
        m_changes.notify({Change::Kind::PushNext, previous});
}

void RouteObserver::didPop(Route& route, Route* previous)
{
    if (arePages(route, previous))
        m_changes.notify({Change::Kind::PopNext, previous});
}

} // namespace tk
