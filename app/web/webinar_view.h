#pragma once

#include "app/web/web_library.h"

// The webinar's player page (WebLibrary's makeWebinarView).
[[nodiscard]] QWidget* makeWebinarView(WebinarViewOptions options);

// The listener put into the main frame's documents: the web channel's
// library, then a listener that acts on pages of `origin` only.
[[nodiscard]] QString webinarListenerScript(const QUrl& origin);
