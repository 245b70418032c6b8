#pragma once

#include "app/web/web_library.h"

#include <QString>

#include <optional>

// The page a test's HTML fragment is shown in, and the rules of the channel it
// reports its height on. Kept apart from the view so they read as a table.

// The name of the page's one bridge object.
inline constexpr char kResizeChannelName[] = "ResizeChannel";

// An HTML5 page with the background `background` (a plain CSS colour;
// anything else gives "transparent") and `fragment` unchanged in its body,
// numbered `load` among the loads of its view.
// Its script renders "$$" display and "\\(" inline maths with KaTeX (from
// fragmentPageLibraries()), then polls every 100 ms, 20 times at most, for
// KaTeX output, and posts the page's height on "ResizeChannel"; after that,
// each change of the page's size posts it again. Without KaTeX the script
// fails and posts no height.
[[nodiscard]] QString fragmentPage(const QString& fragment, const QString& background, quint64 load = 0);

// Whether a loaded fragment page may take `fragment` in place of the one it
// shows (fragmentInPlaceScript), keeping its compiled KaTeX: only a fragment
// that runs no script of its own (no script or frame element, event handler
// or script address), so the page's own script stays as it was made.
[[nodiscard]] bool canShowInPlace(const QString& fragment);

// The script that puts `fragment` in the page's body in place of the one
// there, renders its maths and measures it as a new page would, if the page
// shown is the fragment page numbered `load` and has been read; its result
// is whether it did. An empty fragment leaves the page blank.
[[nodiscard]] QString fragmentInPlaceScript(const QString& fragment, quint64 load);

// What the page needs before its own script runs, as one script to run at
// the document's creation: KaTeX's stylesheet (its fonts inlined as data
// addresses, so the page reaches nothing but what its fragment links), KaTeX
// with its auto-render extension, from `katex`, and Qt WebChannel's client.
// A file that cannot be read is left out. Made once per set of files.
[[nodiscard]] const QString& fragmentPageLibraries(const KatexFiles& katex);

// A message from the page's channel as a height: a decimal number above 0
// and finite; anything else is no height.
[[nodiscard]] std::optional<double> heightFromMessage(const QString& message);

// Whether a link clicked in the page may go to the desktop: http, https and
// mailto addresses only.
[[nodiscard]] bool isOpenableFragmentLink(const QUrl& url);
