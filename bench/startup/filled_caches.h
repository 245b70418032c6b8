#pragma once

#include <QString>

// Fills the preferences store a Lindmar started with XDG_DATA_HOME at
// `dataHome` reads: the demo student signed in, the remote configuration and
// the app-settings document of lindmar-platform's fixtures, as a start after
// an earlier online one leaves them.
void fillStartupCaches(const QString& dataHome);

// The flavor's fixed wait on the splash page, in milliseconds, which every
// start spends whatever it loads.
[[nodiscard]] double flavorSplashWaitMs();
