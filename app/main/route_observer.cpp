/*
 * Builds the observer inside its accessor, so no start-up order between source files matters.
 */
#include "app/main/route_observer.h"

#include "toolkit/navigation/route_observer.h"

tk::RouteObserver& routeObserver()
{
    static tk::RouteObserver observer;
    return observer;
}
