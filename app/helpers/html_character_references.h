#pragma once

#include <QString>

// The text of HTML with its character references decoded, as an HTML5 parser
// reads them in text: named references from the standard's table (the legacy
// names also without their ";"), decimal and hexadecimal ones; a number that
// is no character gives U+FFFD; anything else stays as written.
[[nodiscard]] QString decodeHtmlCharacterReferences(const QString& html);
