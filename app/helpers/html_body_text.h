#pragma once

#include <QString>

// The text of an HTML document's body: every text node under <body> in
// document order, joined without separators, untrimmed. Broken markup gives
// what the parser recovers; the parser never touches the network. A
// document without a body gives "".
[[nodiscard]] QString htmlBodyText(const QString& html);
