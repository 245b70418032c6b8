/*
 * Checks the verdict on a time window with one table of start and end offsets, run once under each
 * rule for windows whose two ends are equal. The rules differ on a single row, the one whose equal
 * ends lie ahead.
 */
#include "app/helpers/test_window.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using test_window::EqualEnds;
using test_window::Verdict;

constexpr qint64 kNow = 1'800'000'000'000;
constexpr qint64 kMinute = 60'000;

TEST(TestWindow, EachRuleOpensAndClosesItsWindow)
{
    // Start and end are milliseconds relative to kNow, so 0 is the present instant; each verdict
    // is the one expected under the rule of its name.
    struct Case {
        qint64 start;
        qint64 end;
        Verdict alwaysOpen;
        Verdict openFromStart;
    };
    const std::vector<Case> cases = {
        {-kMinute, kMinute, Verdict::open, Verdict::open},
        {0, kMinute, Verdict::open, Verdict::open} /* opens at its start */,
        {-kMinute, 0, Verdict::open, Verdict::open} /* open to its last millisecond */,
        {-2 * kMinute, -kMinute, Verdict::ended, Verdict::ended},
        {kMinute, 2 * kMinute, Verdict::notStarted, Verdict::notStarted},
        {0, 0, Verdict::open, Verdict::open},
        {-kMinute, -kMinute, Verdict::open, Verdict::open} /* equal ends never close */,
        {kMinute, kMinute, Verdict::open, Verdict::notStarted} /* equal ends ahead */,
        {-kMinute, -2 * kMinute, Verdict::open, Verdict::open} /* an end before the start: no end */,
        {kMinute, -kMinute, Verdict::notStarted, Verdict::notStarted},
    };
    for (const Case& c : cases) {
        // The present is passed in, so the machine's clock plays no part: {-2 * kMinute, -kMinute}
        // is a window that closed 60,000 ms before kNow.
        EXPECT_EQ(test_window::verdict(kNow + c.start, kNow + c.end, kNow, EqualEnds::alwaysOpen), c.alwaysOpen)
            << c.start << " to " << c.end;
        EXPECT_EQ(test_window::verdict(kNow + c.start, kNow + c.end, kNow, EqualEnds::openFromStart), c.openFromStart)
            << c.start << " to " << c.end;
    }
}

} // namespace
