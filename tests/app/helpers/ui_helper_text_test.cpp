/*
 * Checks the text helpers: column letters for a number, the initial of a name, capitalized words
 * and the replacement of special characters. The tables lean on accented letters, repeated spaces
 * and a character stored as two UTF-16 units, where working unit by unit or in ASCII alone would
 * show.
 */
#include "app/helpers/ui_helper_text.h"

#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using TextCases = std::vector<std::pair<QString, QString>>;

// This character lies above U+FFFF, so a QString holds it as two units; taking only the first
// would leave half a character.
const QString kGrinningFace = QStringLiteral("\U0001F600");

TEST(UIHelperText, NumbersBecomeSpreadsheetColumnLetters)
{
    // Letters count from A = 1 to Z = 26 with no zero digit: 27 is 1 * 26 + 1, so AA, and 702 is
    // 26 * 26 + 26, so ZZ, after which a third letter starts. Zero and negative numbers give an
    // empty text.
    const std::vector<std::pair<qint64, const char*>> cases = {
        {-3, ""},   {0, ""},    {1, "A"},   {26, "Z"},   {27, "AA"},
        {28, "AB"}, {52, "AZ"}, {53, "BA"}, {702, "ZZ"}, {703, "AAA"},
    };
    for (const auto& [number, letters] : cases) {
        EXPECT_EQ(UIHelper::getAlphabetFromNumber(number), QString::fromLatin1(letters)) << number;
    }
}

TEST(UIHelperText, InitialIsTheUntrimmedFirstCharacterInUpperCase)
{
    // A name of spaces only has no initial, yet a leading space before letters is itself the
    // initial. The emoji must come back whole, both of its units.
    const TextCases cases = {
        {QString(), QString()},
        {QStringLiteral("  "), QString()},
        {QStringLiteral("ravi"), QStringLiteral("R")},
        {QStringLiteral(" ravi"), QStringLiteral(" ")},
        {QStringLiteral("émile"), QStringLiteral("É")},
        {kGrinningFace % QStringLiteral("x"), kGrinningFace},
    };
    for (const auto& [name, initial] : cases) {
        EXPECT_EQ(UIHelper::getNameFirsrLater(name), initial) << name.toStdString();
    }
}

TEST(UIHelperText, CapitalizesEachPieceBetweenSingleSpaces)
{
    // The rest of each piece is lowered. A tab does not start a new piece, so SEPARATED after it
    // becomes all lower case. Double and trailing spaces must survive.
    const TextCases cases = {
        {QString(), QString()},
        {QStringLiteral(" a"), QStringLiteral(" A")},
        {QStringLiteral("hELLO wORLD"), QStringLiteral("Hello World")},
        {QStringLiteral("two  spaces "), QStringLiteral("Two  Spaces ")},
        {QStringLiteral("tab\tSEPARATED"), QStringLiteral("Tab\tseparated")},
        {QStringLiteral("éCOLE"), QStringLiteral("École")},
    };
    for (const auto& [text, capitalized] : cases) {
        EXPECT_EQ(UIHelper::capitalizeEachWord(text), capitalized) << text.toStdString();
    }
}

TEST(UIHelperText, EachCharacterOutsideAsciiLettersAndDigitsBecomesOneSpace)
{
    // Runs are not merged: two spaces stay two. The emoji gives one space although it takes two
    // units, and é counts as special because it is not ASCII.
    const TextCases cases = {
        {QStringLiteral("Ch-1_Intro.pdf"), QStringLiteral("Ch 1 Intro pdf")},
        {QStringLiteral("a  b"), QStringLiteral("a  b")},
        {QStringLiteral("né"), QStringLiteral("n ")},
        {kGrinningFace % QStringLiteral("z"), QStringLiteral(" z")},
        {QStringLiteral("AZaz09"), QStringLiteral("AZaz09")},
    };
    for (const auto& [text, replaced] : cases) {
        EXPECT_EQ(UIHelper::replaceSpecialCharacters(text), replaced) << text.toStdString();
    }
}

} // namespace
