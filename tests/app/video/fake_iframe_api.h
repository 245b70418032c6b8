#pragma once

#include "app/web/web_library.h"
#include "tests/support/wait.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>

// Stands in for the video platform's IFrame API: records what the page made
// the player with, and tells the server when it is paused.
inline const QByteArray kFakeIframeApi =
    "window.YT = {Player: function (element, options) {"
    "  window.created = {element: element, videoId: options.videoId, playerVars: options.playerVars};"
    "  this.playVideo = function () { window.created.playing = true; };"
    "  this.pauseVideo = function () { navigator.sendBeacon('/paused', 'x'); };"
    "  this.getDuration = function () { return 0; };"
    "  options.events.onReady({target: this});"
    "}};"
    "window.onYouTubeIframeAPIReady();";

// Qt WebEngine's first page takes a while on a loaded machine.
inline constexpr std::chrono::seconds kEmbeddedPageTimeout{60};

// The value of `script` in the page of a view of the web library, as text;
// none when it failed, gave none, or the page did not answer in time.
inline std::optional<QString> evaluateInPage(QWidget* view, const QString& script)
{
    std::optional<QString> value;
    bool answered = false;
    webLibrary().runScript(view, script, [&](const std::optional<QString>& result) {
        value = result;
        answered = true;
    });
    (void)ts::waitFor([&] { return answered; }, kEmbeddedPageTimeout);
    return value;
}

// What the fake IFrame API was made with on the page of `view()`, as JSON
// text; none when no player was made in time.
template<typename View>
std::optional<QString> madeEmbeddedPlayer(View view)
{
    std::optional<QString> created;
    const bool made = ts::waitFor(
        [&] {
            created = view() ? evaluateInPage(view(), QStringLiteral("JSON.stringify(window.created || null)"))
                             : std::nullopt;
            return created && *created != u"null";
        },
        kEmbeddedPageTimeout);
    return made ? created : std::nullopt;
}
