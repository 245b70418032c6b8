#pragma once

#include "bench/web_players/web_page_wait.h"

#include <QElapsedTimer>
#include <QUrl>
#include <QWebEngineView>
#include <QWidget>

// A bare view asks nothing more of its page once it has loaded.
inline constexpr auto kLoadIsEnough = [](QWebEngineView&) { return true; };

// The baseline of the web benchmarks: a bare QWebEngineView made in
// `window`, loading `page`. The nanoseconds until its load has finished and
// `ready(view)` holds; the view is gone when it returns.
template<typename Ready = decltype(kLoadIsEnough)>
qint64 bareViewLoad(QWidget& window, const QUrl& page, Ready ready = kLoadIsEnough)
{
    QElapsedTimer timer;
    timer.start();
    auto* view = new QWebEngineView(&window);
    view->resize(window.size());
    bool loaded = false;
    QObject::connect(view, &QWebEngineView::loadFinished, view, [&] { loaded = true; });
    view->show();
    view->load(page);
    waitUntil([&] { return loaded && ready(*view); });
    const qint64 elapsed = timer.nsecsElapsed();
    delete view;
    QCoreApplication::processEvents();
    return elapsed;
}
