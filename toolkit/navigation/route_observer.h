#pragma once

#include "toolkit/bloc/listener_list.h"
#include "toolkit/bloc/subscription.h"
#include "toolkit/navigation/navigator_observer.h"

#include <functional>

class QWidget;

namespace tk {

// What a screen hears about the page routes around its own.
struct RouteAware {
    // A page was pushed on top of the screen's page.
    std::function<void()> didPushNext;
    // The page on top of the screen's page was popped: it is uncovered.
    std::function<void()> didPopNext;
};

// Tells subscribed screens when their page is covered or uncovered by another
// page. Only page routes count: a dialog or sheet over a page changes nothing.
class RouteObserver final : public NavigatorObserver {
public:
    // The screen's route is found when a change happens, so a screen may
    // subscribe in its constructor, before it is pushed.
    [[nodiscard]] Subscription subscribe(const QWidget* screen, RouteAware aware);

    void didPush(Route& route, Route* previous) override;
    void didPop(Route& route, Route* previous) override;

private:
    struct Change {
        enum class Kind { PushNext, PopNext } kind;
        const Route* covered;
    };

    ListenerList<Change> m_changes;
};

} // namespace tk
