#include "toolkit/navigation/navigator_observer.h"

namespace tk {

void NavigatorObserver::didPush(Route&, Route*)
{}

void NavigatorObserver::didPop(Route&, Route*)
{}

void NavigatorObserver::didReplace(Route&, Route&)
{}

void NavigatorObserver::didRemove(Route&, Route*)
{}

} // namespace tk
