#pragma once

#include <QString>

#include <QtGlobal>

// Text shaping for labels. "Character" means a Unicode character here: a
// surrogate pair counts as one, so an initial or a capital is never half an
// emoji.
namespace UIHelper {

// Spreadsheet-column letters, as answer options are labelled: 1 is "A", 26
// "Z", 27 "AA", 703 "AAA"; 0 and below give an empty text.
[[nodiscard]] QString getAlphabetFromNumber(qint64 number);

// The avatar initial: the name's first character in upper case, untrimmed (a
// leading blank stays a blank); empty when isStringNOE(name).
[[nodiscard]] QString getNameFirsrLater(const QString& name);

// Each piece between single spaces with its first character in upper case and
// the rest in lower case. Runs of spaces survive, as the pieces between them
// are empty and stay so.
[[nodiscard]] QString capitalizeEachWord(const QString& text);

// Every character other than an ASCII letter or digit becomes one space;
// nothing is collapsed or trimmed.
[[nodiscard]] QString replaceSpecialCharacters(const QString& text);

} // namespace UIHelper
