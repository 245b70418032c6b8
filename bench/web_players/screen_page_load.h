#pragma once

#include "bench/players/app_root_window.h"
#include "bench/web_players/web_page_wait.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"

#include <QElapsedTimer>

// Whether a hosted player screen's page has loaded: it has a web view and
// its loading cover has gone.
inline constexpr auto kHostedPageLoaded = [](const auto& screen) { return screen.webView() && !screen.isLoading(); };

// The nanoseconds from the making of a screen by `make` until `loaded(screen)`
// holds. The screen is pushed on `navigator`, and popped and deleted before
// it returns.
template<typename Make, typename Loaded = decltype(kHostedPageLoaded)>
qint64 screenPageLoad(tk::Navigator& navigator, Make make, Loaded loaded = kHostedPageLoaded)
{
    QElapsedTimer timer;
    timer.start();
    auto* screen = make();
    (void)navigator.push(tk::pageRoute(screen));
    waitUntil([&] { return loaded(*screen); });
    const qint64 elapsed = timer.nsecsElapsed();
    popUntilGone(navigator, screen);
    return elapsed;
}
