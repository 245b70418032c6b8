#include "toolkit/navigation/navigator_key.h"

#include "toolkit/navigation/navigator.h"

namespace tk {

Navigator* NavigatorKey::currentState() const
{
    return static_cast<Navigator*>(m_navigator.data());
}

QWidget* NavigatorKey::currentContext() const
{
    Navigator* navigator = currentState();
    if (!navigator)
        return nullptr;
    if (const Route* route = navigator->currentRoute(); route && route->content())
        return route->content();
    return navigator;
}

NavigatorKey& rootNavigatorKey()
{
    static NavigatorKey key;
    return key;
}

} // namespace tk
