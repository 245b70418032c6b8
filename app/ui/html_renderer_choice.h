#pragma once

#include <QString>

// Which renderer draws a test's HTML fragment, and the text it is given.

enum class HtmlRenderer {
    // Qt's rich text, with the fragment's web fonts.
    plain,
    // A web view with KaTeX that measures its own height.
    webView,
};

// What either renderer shows: the fragment trimmed at both ends, then
// without one trailing "." (option texts arrive with one added).
[[nodiscard]] QString processHtml(const QString& fragment);

// The web view for a fragment that names a ".dat" file or holds maths
// (UIHelper::containsMathTag), or for every fragment when `forceWebView`;
// the plain renderer otherwise. Looks at the fragment as received.
[[nodiscard]] HtmlRenderer chooseHtmlRenderer(const QString& fragment, bool forceWebView);
