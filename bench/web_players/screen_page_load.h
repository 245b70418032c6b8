#pragma once

#include "bench/web_players/web_page_wait.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"

#include <QCoreApplication>
#include <QElapsedTimer>

// The nanoseconds from the making of a player screen by `make` until its
// page has loaded (it has a web view and its loading cover has gone). The
// screen is pushed on `navigator`, and popped and deleted before it returns.
template<typename Make>
qint64 screenPageLoad(tk::Navigator& navigator, Make make)
{
    QElapsedTimer timer;
    timer.start();
    auto* screen = make();
    (void)navigator.push(tk::pageRoute(screen));
    waitUntil([&] { return screen->webView() && !screen->isLoading(); });
    const qint64 elapsed = timer.nsecsElapsed();
    navigator.pop();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return elapsed;
}
