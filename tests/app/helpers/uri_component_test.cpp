/*
 * Checks encodeUriComponent against a table of inputs and expected escapes, from plain letters to
 * multi-byte characters and the empty string.
 */
#include "app/helpers/uri_component.h"

#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// The web's encodeURIComponent, byte for byte.
TEST(UriComponent, EncodesEveryByteButLettersDigitsAndTheUnreservedMarks)
{
    // The percent sign is itself encoded, so an escape already in the text is escaped again: %41
    // becomes %2541. Escapes are made per UTF-8 byte, so é gives two and € three.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"AZaz09-_.!~*'()", "AZaz09-_.!~*'()"},
        {"https://cdn.example/live/timeshift/index.m3u8?start=10&end=20",
         "https%3A%2F%2Fcdn.example%2Flive%2Ftimeshift%2Findex.m3u8%3Fstart%3D10%26end%3D20"},
        {"a b+c", "a%20b%2Bc"},
        {"#;,$@[]", "%23%3B%2C%24%40%5B%5D"},
        {"%41", "%2541"},
        {"é€", "%C3%A9%E2%82%AC"},
        {"", ""},
    };
    for (const auto& [text, encoded] : cases)
        EXPECT_EQ(encodeUriComponent(QString::fromUtf8(text)), QString::fromLatin1(encoded)) << text;
}

} // namespace
