#pragma once

#include "app/web/web_library.h"

// The players' web views (WebLibrary's makePlayerView, makeEmbeddedPlayerView,
// runScript and releaseAfterScript). Both pages follow MyWebPage's rules and
// hand no address to the desktop: a player page has nothing to open outside.

[[nodiscard]] QWidget* makePlayerView(PlayerPageOptions options);
[[nodiscard]] QWidget* makeEmbeddedPlayerView(EmbeddedPlayerPageOptions options);
void runPlayerScript(QWidget* view, const QString& script, std::function<void(std::optional<QString>)> result);
void releasePlayerViewAfterScript(QWidget* view, const QString& script);

// The embedded player's page for `options`: the bundled page with the
// video id, the parameters and the API's address put in as one JSON object,
// so no text of the options can end the page's script.
[[nodiscard]] QString embeddedPlayerPage(const EmbeddedPlayerPageOptions& options);
