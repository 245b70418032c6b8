#include "bench/ratio_report.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

TEST(RatioReport, ARatioIsTheMeasuredSideOverItsBaselineAndTheMiddleOfRoundsIsItsMedian)
{
    EXPECT_DOUBLE_EQ(Ratio::of(3.0, 2.0).value(), 1.5);
    const Ratio median =
        Ratio::medianOf({Ratio::of(9.0, 1.0), Ratio::of(1.0, 1.0), Ratio::of(2.0, 1.0), Ratio::of(4.0, 2.0)});
    EXPECT_DOUBLE_EQ(median.value(), 2.0);
}

// A side that measured nothing would print "ratio: 0.00", which reads as a
// target met, or "ratio: inf": the program ends with status 1 instead.
TEST(RatioReportDeathTest, ASideThatMeasuredNothingEndsTheProgramWithStatusOne)
{
    // The test program runs an application and its threads: the child runs
    // the program anew rather than forking them.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double measured;
        double baseline;
        const char* side;
    } cases[] = {
        {5.0, 0.0, "baseline"},  {0.0, 5.0, "measured side"}, {0.0, 0.0, "measured side"},
        {5.0, -1.0, "baseline"}, {nan, 5.0, "measured side"}, {5.0, inf, "baseline"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.side);
        EXPECT_EXIT((void)Ratio::of(each.measured, each.baseline), ::testing::ExitedWithCode(1),
                    std::string("the ") + each.side + " measured nothing");
    }
    EXPECT_EXIT((void)Ratio::medianOf({}), ::testing::ExitedWithCode(1), "no rounds were measured");
}

} // namespace
