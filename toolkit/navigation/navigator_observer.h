#pragma once

namespace tk {

class Route;

// Told of every change of a navigator's stack, after the change. `previous`
// is the route below the one concerned, which becomes or was the current one.
class NavigatorObserver {
public:
    virtual ~NavigatorObserver() = default;

    virtual void didPush(Route& route, Route* previous);
    virtual void didPop(Route& route, Route* previous);
    virtual void didReplace(Route& route, Route& replaced);
    virtual void didRemove(Route& route, Route* previous);
};

} // namespace tk
