#pragma once

namespace tk {
class ProviderScope;
}

// Registers the app-wide feature controllers in the root's scope, one per
// type, each made by the first screen that looks it up and kept until the
// root goes.
void provideFeatureControllers(tk::ProviderScope& scope);
