#pragma once

#include "app/main/feature_controllers.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/provider/provider_scope.h"

#include <QVBoxLayout>
#include <QWidget>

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
