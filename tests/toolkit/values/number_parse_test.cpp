#include "toolkit/text/number_parse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace {

TEST(ParseInteger, TakesPlainDecimalIntegersInRange)
{
    const std::pair<const char16_t*, qint64> cases[] = {
        {u"0", 0},
        {u"42", 42},
        {u"-7", -7},
        {u"+12", 12},
        {u"007", 7},
        {u"9223372036854775807", std::numeric_limits<qint64>::max()},
        {u"-9223372036854775808", std::numeric_limits<qint64>::min()},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(tk::parseInteger(text), value) << QStringView(text).toString().toStdString();
    }
}

TEST(ParseInteger, RefusesEverythingElse)
{
    const char16_t* const cases[] = {
        u"",
        u"+",
        u"-",
        u" 1",
        u"1 ",
        u"0x10",
        u"1_000",
        u"1.0",
        u"1e3",
        u"+-1",
        u"--1",
        u"-+1",
        u"12a",
        u"\u0661",
        u"9223372036854775808",
        u"-9223372036854775809",
    };
    for (const char16_t* text : cases) {
        EXPECT_EQ(tk::parseInteger(text), std::nullopt) << QStringView(text).toString().toStdString();
    }
}

TEST(ParseDouble, TakesDecimalFloatingPointForms)
{
    const std::pair<const char16_t*, double> cases[] = {
        {u"1.5", 1.5},
        {u"-2.25", -2.25},
        {u"+3", 3.0},
        {u".5", 0.5},
        {u"5.", 5.0},
        {u"1e3", 1000.0},
        {u"1E-2", 0.01},
        {u"2.5e+2", 250.0},
        {u"00012.5000", 12.5},
        {u"0.1", 0.1},
        {u"123456789012345678901234567890", 1.2345678901234568e29},
        {u"0e99999999999", 0.0},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(tk::parseDouble(text), value) << QStringView(text).toString().toStdString();
    }
    const auto negativeZero = tk::parseDouble(u"-0");
    ASSERT_TRUE(negativeZero.has_value());
    EXPECT_TRUE(*negativeZero == 0.0 && std::signbit(*negativeZero));
}

TEST(ParseDouble, MagnitudesBeyondDoubleSaturateAsInDart)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // Large digit strings with small exponents, and the reverse, must not be
    // judged by the exponent's sign alone.
    const QString hugeMantissa = u'1' + QString(400, u'0') + u"e-50";
    const QString tinyMantissa = u"0." + QString(400, u'0') + u"1e50";
    const std::pair<QString, double> cases[] = {
        {QStringLiteral("1e400"), kInfinity},
        {QStringLiteral("-1e400"), -kInfinity},
        {hugeMantissa, kInfinity},
        {QStringLiteral("1e-400"), 0.0},
        {tinyMantissa, 0.0},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(tk::parseDouble(text), value) << text.left(20).toStdString();
    }
    const auto negativeUnderflow = tk::parseDouble(u"-1e-400");
    ASSERT_TRUE(negativeUnderflow.has_value());
    EXPECT_TRUE(*negativeUnderflow == 0.0 && std::signbit(*negativeUnderflow));
}

TEST(ParseDouble, RefusesEverythingElse)
{
    const char16_t* const cases[] = {
        u"",      u".",    u"-",    u"e5",   u"1e",  u"1e+",   u"inf", u"-inf", u"nan", u"NaN",   u"Infinity",
        u"0x1p3", u"0x10", u" 1.5", u"1.5 ", u"1,5", u"1.5.2", u"--1", u"+-1",  u"1_0", u"1e5.0", u"\u0663",
    };
    for (const char16_t* text : cases) {
        EXPECT_EQ(tk::parseDouble(text), std::nullopt) << QStringView(text).toString().toStdString();
    }
}

} // namespace
