#pragma once

namespace tk {
class RouteObserver;
}

// The app's one observer of page routes, made on first use and kept for the
// life of the process; screens that must know when they are covered or
// uncovered subscribe to it.
[[nodiscard]] tk::RouteObserver& routeObserver();
