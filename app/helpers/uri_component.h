#pragma once

#include <QString>

// `text` as one component of an address, as the web's encodeURIComponent
// gives it: every byte of its UTF-8 form except ASCII letters, digits and
// - _ . ! ~ * ' ( ) becomes %XX with upper-case hex digits, so a whole
// address fits into one query value.
[[nodiscard]] QString encodeUriComponent(const QString& text);
