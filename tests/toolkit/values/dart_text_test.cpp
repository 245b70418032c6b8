/*
 * Compares the text dartText gives for doubles, other scalars and JSON values with tables of
 * expected strings. The JSON cases go through parseJson first, so they also rely on the parser
 * keeping integers apart from doubles and members in their written order.
 */
#include "toolkit/text/dart_text.h"

#include "tests/support/qt_printers.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

struct DoubleCase {
    double value;
    const char* text;
};

TEST(DartText, DoublesPrintShortestDigitsInDartsNotation)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // Plain notation holds from 0.000001 up to just below 1e21; beyond either end the exponent
    // form takes over, so 1e-7 and 1e21 have one. Whole numbers carry ".0" in plain notation but
    // not before an exponent, and negative zero keeps its sign.
    const DoubleCase cases[] = {
        {1500.0, "1500.0"},
        {12.0, "12.0"},
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {0.8999999999999999, "0.8999999999999999"},
        {-2.5, "-2.5"},
        {123.456, "123.456"},
        {0.000001, "0.000001"},
        {0.00001234, "0.00001234"},
        {1e-7, "1e-7"},
        {1.5e-7, "1.5e-7"},
        {1.23e-18, "1.23e-18"},
        {5e-324, "5e-324"},
        {1.2345678901234568e20, "123456789012345680000.0"},
        {999999999999999900000.0, "999999999999999900000.0"},
        {1e21, "1e+21"},
        {-2e21, "-2e+21"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {kInfinity, "Infinity"},
        {-kInfinity, "-Infinity"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(tk::dartText(value), QString::fromLatin1(text)) << text;
    }
}

TEST(DartText, ScalarsPrintAsDartDoes)
{
    EXPECT_EQ(tk::dartText(42), u"42");
    // The smallest value has no positive counterpart in 64 bits, so code that negates before
    // writing digits would overflow here.
    EXPECT_EQ(tk::dartText(std::numeric_limits<std::int64_t>::min()), u"-9223372036854775808");
    EXPECT_EQ(tk::dartText(true), u"true");
    EXPECT_EQ(tk::dartText(false), u"false");
    EXPECT_EQ(tk::dartText(nullptr), u"null");
    EXPECT_EQ(tk::dartText(QStringLiteral("plain \"text\"")), u"plain \"text\"");
}

struct JsonCase {
    const char* json;
    const char* text;
};

TEST(DartText, JsonValuesPrintLikeDartObjects)
{
    // Strings lose their quotes inside lists and maps too, 7 and 7.0 stay different, and "z" stays
    // ahead of "a".
    const JsonCase cases[] = {
        {"null", "null"},
        {"true", "true"},
        {"7", "7"},
        {"7.0", "7.0"},
        {"\"as is\"", "as is"},
        {"[4, 9]", "[4, 9]"},
        {"[]", "[]"},
        {"{}", "{}"},
        {"[[1, 2.5], [], [\"x\", null]]", "[[1, 2.5], [], [x, null]]"},
        {R"({"z": 1, "a": [1500.0, "y"], "m": {"k": false}})", "{z: 1, a: [1500.0, y], m: {k: false}}"},
    };
    for (const auto& [json, text] : cases) {
        EXPECT_EQ(tk::dartText(tk::parseJson(QByteArray(json))), QString::fromLatin1(text)) << json;
    }
}

} // namespace
