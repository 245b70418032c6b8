/*
 * Checks the filter that keeps a test series when its two counts, held as JSON texts, add up to
 * more than zero. A count that is not the text of a whole number raises a FormatError, whose path
 * gives the list index and the field.
 */
#include "app/helpers/ui_helper_lists.h"

#include "toolkit/json/format_error.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TestSeriesData series(tk::Json tests, tk::Json pdfs)
{
    return {.totaltesttitle = std::move(tests), .totaltestpdf = std::move(pdfs)};
}

TEST(UIHelperLists, KeepsInOrderTheSeriesWhoseCountsAddUpToMoreThanZero)
{
    // The sum decides, not either count: -1 and 1 cancel out and the series goes, -1 and 2 leave 1
    // and it stays. The last sum is one above the largest qint64, so a plain 64-bit addition would
    // overflow.
    const QList<TestSeriesData> all = {
        series("0", "0"), series("0", "3"),  series("-1", "1"),
        series("2", "0"), series("-1", "2"), series("9223372036854775807", "1"),
    };
    const QList<TestSeriesData> kept = {
        series("0", "3"),
        series("2", "0"),
        series("-1", "2"),
        series("9223372036854775807", "1"),
    };
    EXPECT_EQ(UIHelper::filterTestSeries(all), kept);
    EXPECT_TRUE(UIHelper::filterTestSeries({}).isEmpty());
}

TEST(UIHelperLists, ABadCountRaisesNamingTheSeriesAndTheCount)
{
    // The good series ahead of the bad one makes the first path start with [1]. The JSON number 3
    // is refused like null, since counts must be strings.
    const struct {
        QList<TestSeriesData> all;
        const char* path;
    } cases[] = {
        {{series("1", "1"), series("2", nullptr)}, "[1].totaltestpdf"},
        {{series(3, "1")}, "[0].totaltesttitle"},
        {{series("x", "1")}, "[0].totaltesttitle"},
        {{series("1", "1.5")}, "[0].totaltestpdf"},
        {{series("", "1")}, "[0].totaltesttitle"},
    };
    for (const auto& [all, path] : cases) {
        try {
            (void)UIHelper::filterTestSeries(all);
            // Reached only when nothing was thrown; without it an accepted bad count would pass
            // unnoticed.
            ADD_FAILURE() << "no error for " << path;
        } catch (const tk::FormatError& error) {
            EXPECT_EQ(error.path(), path);
        }
    }
}

} // namespace
