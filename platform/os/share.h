#pragma once

#include <QString>

namespace os {

// Sharing text with other applications. This desktop has no system share
// sheet: the app shows what it shares in a dialog of its own, whose copy
// button hands the text over through the clipboard.

// Puts `text` on the system clipboard. Throws std::logic_error when the
// process has no GUI application, and so no clipboard.
void copyToClipboard(const QString& text);

} // namespace os
