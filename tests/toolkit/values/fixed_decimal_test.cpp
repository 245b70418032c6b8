/*
 * Checks rounding to a fixed number of decimals, as text through toStringAsFixed and as a number
 * through roundedAsFixed. The text version is pinned by tables of expected strings. The number
 * version is then compared with the text version read back, over chosen edge cases and thousands
 * of generated values, so a change to the text rules alters what is expected of the numbers as
 * well.
 */
#include "toolkit/text/fixed_decimal.h"

#include "tests/support/qt_printers.h"
#include "toolkit/text/number_parse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

struct FixedCase {
    double value;
    int digits;
    const char* text;
};

TEST(ToStringAsFixed, RoundsTheExactBinaryValueHalfAwayFromZero)
{
    // What counts is the stored double, not the decimal in the source: 2.675 is held slightly
    // below the tie and gives "2.67", while 0.125 is held exactly and goes up to "0.13". Negative
    // values keep their sign even when the digits left are zeros, as -0.001 does.
    const FixedCase cases[] = {
        // Below the tie in binary.
        {2.675, 2, "2.67"},
        {1.005, 2, "1.00"},
        {1.45, 1, "1.4"},
        {9.995, 2, "9.99"},
        // Above the tie in binary.
        {-2.345, 2, "-2.35"},
        {8.345, 2, "8.35"},
        // Exact ties, which printf would round to even.
        {0.125, 2, "0.13"},
        {0.5, 0, "1"},
        {2.5, 0, "3"},
        {-1.5, 0, "-2"},
        {-0.5, 0, "-1"},
        // Carries through every digit.
        {9.9999, 2, "10.00"},
        {99.5, 0, "100"},
        {0.3, 3, "0.300"},
        {123.456, 0, "123"},
        {0.1, 20, "0.10000000000000000555"},
        {0.0, 2, "0.00"},
        {-0.0, 2, "-0.00"},
        {-0.001, 2, "-0.00"},
        {5e-324, 3, "0.000"},
        {1e20, 2, "100000000000000000000.00"},
    };
    for (const auto& [value, digits, text] : cases) {
        EXPECT_EQ(tk::toStringAsFixed(value, digits), QString::fromLatin1(text)) << value << " to " << digits;
    }
}

TEST(ToStringAsFixed, FallsBackToDartTextForHugeAndSpecialValues)
{
    // From a magnitude of 1e21 the digit count no longer matters: asking for 2 decimals of 1e21
    // gives "1e+21". The table above has 1e20, which still gets its decimals.
    const FixedCase cases[] = {
        {1e21, 2, "1e+21"},
        {-1e21, 0, "-1e+21"},
        {1.5e300, 2, "1.5e+300"},
        {std::numeric_limits<double>::quiet_NaN(), 2, "NaN"},
        {std::numeric_limits<double>::infinity(), 2, "Infinity"},
        {-std::numeric_limits<double>::infinity(), 0, "-Infinity"},
    };
    for (const auto& [value, digits, text] : cases) {
        EXPECT_EQ(tk::toStringAsFixed(value, digits), QString::fromLatin1(text)) << text;
    }
}

TEST(ToStringAsFixed, ClampsFractionDigitsToDartsRange)
{
    // 25 is cut to 20 decimals, which shows the stored value's own digits; -3 is raised to 0, so
    // 1.5 is a tie that rounds to 2.
    EXPECT_EQ(tk::toStringAsFixed(1.23456, 25), u"1.23456000000000010175");
    EXPECT_EQ(tk::toStringAsFixed(1.5, -3), u"2");
}

// roundedAsFixed works the number out without the text: it must read back
// exactly as the text does, ties, signs and the sign of zero included.
TEST(RoundedAsFixed, GivesTheNumberTheFixedTextReadsBackAs)
{
    // Ties and near ties, both zeros, and magnitudes where a double has few or no fraction bits
    // left. The two nextafter values lie one step to either side of the tie at 0.125, so with 2
    // digits they must go to 0.13 and 0.12.
    std::vector<double> values = {2.675,
                                  1.005,
                                  9.995,
                                  -2.345,
                                  0.125,
                                  -0.125,
                                  0.5,
                                  -0.005,
                                  -0.004,
                                  0.0,
                                  -0.0,
                                  1e13,
                                  -3e14,
                                  4.5e15,
                                  1e20,
                                  1.5e21,
                                  1e-9,
                                  0.015,
                                  0.025,
                                  -1.335,
                                  99.995,
                                  1.0 / 3.0,
                                  std::nextafter(0.125, 1.0),
                                  std::nextafter(0.125, 0.0)};
    // The fixed seed gives the same values again on a rerun, so a failure can be repeated.
    std::mt19937_64 random(4711);
    std::uniform_real_distribution<double> spread(-1e6, 1e6);
    // Odd steps add random values, even steps a grid from -10 to 9.998 in steps of 0.002. The grid
    // meets exact ties such as 0.5 with no digits and 0.25 with one.
    for (int i = 0; i < 20000; ++i)
        values.push_back(i % 2 ? spread(random) : double(i - 10000) / 1000.0);
    for (const double value : values) {
        for (const int digits : {0, 1, 2, 3, 6}) {
            // The reference result takes the detour through text: 2.675 with 2 digits becomes
            // "2.67" and then 2.67. Should the text not parse, the unrounded value is expected.
            const double expected = tk::parseDouble(tk::toStringAsFixed(value, digits)).value_or(value);
            const double got = tk::roundedAsFixed(value, digits);
            EXPECT_EQ(got, expected) << value << ' ' << digits;
            // Positive and negative zero compare equal, so the sign needs its own check: -0.004
            // with 2 digits must give -0.0.
            EXPECT_EQ(std::signbit(got), std::signbit(expected)) << value << ' ' << digits;
        }
    }
    // NaN is unequal to itself, so EXPECT_EQ could not test it.
    EXPECT_TRUE(std::isnan(tk::roundedAsFixed(std::numeric_limits<double>::quiet_NaN(), 2)));
    EXPECT_EQ(tk::roundedAsFixed(std::numeric_limits<double>::infinity(), 2), std::numeric_limits<double>::infinity());
}

} // namespace
