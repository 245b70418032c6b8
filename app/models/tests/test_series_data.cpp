/*
 * Carries a test series between JSON and its record through one table that pairs each member with
 * its wire key. Reading and writing both walk this table, so a key is spelled once and the two
 * directions cannot drift apart. A member added to the struct needs a row here as well, or it
 * would be neither read nor written.
 */
#include "app/models/tests/test_series_data.h"

#include "app/models/record_fields.h"

#include <array>

namespace {

// Wire order, which toJson keeps.
constexpr auto kTestSeriesDataFields = std::to_array<RecordField<TestSeriesData>>({
    asReceived<&TestSeriesData::id>("id"),
    asReceived<&TestSeriesData::title>("title"),
    asReceived<&TestSeriesData::testseriesSlug>("testseries_slug"),
    asReceived<&TestSeriesData::exam>("exam"),
    asReceived<&TestSeriesData::examname>("examname"),
    asReceived<&TestSeriesData::logo>("logo"),
    asReceived<&TestSeriesData::price>("price"),
    asReceived<&TestSeriesData::offerPrice>("offer_price"),
    asReceived<&TestSeriesData::feature1>("feature_1"),
    asReceived<&TestSeriesData::feature2>("feature_2"),
    asReceived<&TestSeriesData::feature3>("feature_3"),
    asReceived<&TestSeriesData::totaltesttitle>("totaltesttitle"),
    asReceived<&TestSeriesData::isPaid>("is_paid"),
    asReceived<&TestSeriesData::freetest>("freetest"),
    asReceived<&TestSeriesData::paidtest>("paidtest"),
    asReceived<&TestSeriesData::totaltestpdf>("totaltestpdf"),
    asReceived<&TestSeriesData::freetestpdf>("freetestpdf"),
    asReceived<&TestSeriesData::paidtestpdf>("paidtestpdf"),
    asReceived<&TestSeriesData::offlineTest>("offline_test"),
    asReceived<&TestSeriesData::validity>("validity"),
    asReceived<&TestSeriesData::priceKicker>("price_kicker"),
    asReceived<&TestSeriesData::farrowenEmiPrice>("farrowen_emi_price"),
});

} // namespace

TestSeriesData TestSeriesData::fromJson(const tk::Json& json)
{
    // No kind is checked per member: a price of "499" stays a text and 499 stays a number, and
    // both are written back that way.
    return readFields<TestSeriesData>(json, kTestSeriesDataFields);
}

tk::Json TestSeriesData::toJson() const
{
    return writeFields<TestSeriesData>(*this, kTestSeriesDataFields);
}
