/*
 * Takes a series record through JSON and back. An untidy server answer goes through fromJson, a
 * few fields are checked as read, and toJson then has to give one exact text. The second test
 * tries the two shapes at the edge of what is accepted. Both lean on the record's equality.
 */
#include "app/models/tests/test_series_data.h"

#include "tests/app/models/format_error_path.h"
#include "tests/support/qt_printers.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

namespace {

TEST(TestSeriesData, KeepsEveryValueAsItCameAndWritesAllKeysBackInOrder)
{
    // Out of order, numbers where texts are usual, one key missing and one
    // unknown.
    const tk::Json answer = tk::parseJson(
        QStringLiteral(R"({"title":"SSC Mock","id":"12","testseries_slug":"ssc-mock","exam":null,"examname":["SSC"],)"
                       R"("logo":"https://cdn.example.com/l.png","price":499,"offer_price":"399","feature_1":"",)"
                       R"("feature_2":"20 tests","feature_3":" ","totaltesttitle":"20","is_paid":1,"freetest":2.0,)"
                       R"("paidtest":"18","totaltestpdf":"0","freetestpdf":"0","paidtestpdf":"0","offline_test":"0",)"
                       R"("validity":"365","price_kicker":"2.5","unknown":true})"));
    const TestSeriesData series = TestSeriesData::fromJson(answer);

    // One amount stays a number and the other a text, so a conversion inside fromJson would fail
    // here.
    EXPECT_EQ(series.price, 499);
    EXPECT_EQ(series.offerPrice, "399");
    // The key is absent from the answer, and absence reads as null.
    EXPECT_TRUE(series.farrowenEmiPrice.is_null());
    // Comparing text also pins key order and number form: id now precedes title, and 2.0 keeps its
    // fraction. The unknown key is gone.
    EXPECT_EQ(tk::dumpJson(series.toJson()),
              QByteArrayLiteral(
                  R"({"id":"12","title":"SSC Mock","testseries_slug":"ssc-mock","exam":null,"examname":["SSC"],)"
                  R"("logo":"https://cdn.example.com/l.png","price":499,"offer_price":"399","feature_1":"",)"
                  R"("feature_2":"20 tests","feature_3":" ","totaltesttitle":"20","is_paid":1,"freetest":2.0,)"
                  R"("paidtest":"18","totaltestpdf":"0","freetestpdf":"0","paidtestpdf":"0","offline_test":"0",)"
                  R"("validity":"365","price_kicker":"2.5","farrowen_emi_price":null})"));
    EXPECT_EQ(TestSeriesData::fromJson(series.toJson()), series);
}

TEST(TestSeriesData, OnlyAnObjectIsASeries)
{
    // The error path is empty because the whole value is refused, not one key in it.
    EXPECT_EQ(ts::formatErrorPath([] { return TestSeriesData::fromJson(tk::Json::array()); }), "");
    EXPECT_EQ(TestSeriesData::fromJson(tk::Json::object()), TestSeriesData());
}

} // namespace
