#pragma once

#include "app/main/feature_controllers.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/provider/provider_scope.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

#include <stdexcept>

// Fills `window` as the app's root does (the app-wide controllers' scope
// around a navigator on a blank first page), shows it, and returns the
// navigator the player screens are pushed on.
inline tk::Navigator& showAppRoot(QWidget& window)
{
    auto* scope = new tk::ProviderScope;
    provideFeatureControllers(*scope);
    auto* navigator = new tk::Navigator(scope);
    scope->setChild(navigator);
    (new QVBoxLayout(&window))->addWidget(scope);
    (void)navigator->push(tk::pageRoute(new QWidget));
    window.show();
    return *navigator;
}

// Pops `screen`, the top page of `navigator`, and runs the event loop until
// it is deleted: it leaves after its transition, and until then it lives on
// (its player plays, its page loads) and would weigh on whatever runs next.
inline void popUntilGone(tk::Navigator& navigator, QWidget* screen)
{
    constexpr int kTimeoutMs = 30'000;
    const QPointer<QWidget> leaving(screen);
    navigator.pop();
    QElapsedTimer timer;
    timer.start();
    while (leaving) {
        if (timer.elapsed() > kTimeoutMs)
            throw std::runtime_error("the popped screen was not deleted");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}
