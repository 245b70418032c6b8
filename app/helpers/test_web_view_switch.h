#pragma once

// Whether the result screens draw every question, option and solution
// fragment in the web view: the cached remote configuration's basic
// "WEBVIEW_IN_TEST_IOS" is exactly "1". Off without a cached configuration,
// and for one that no longer reads back.
[[nodiscard]] bool testWebViewSwitch();
