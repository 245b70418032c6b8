/*
 * Decides whether a test series counts as bought; an offer price that does not parse counts as 0.
 */
#include "app/helpers/test_helper.h"

#include "app/models/tests/test_series_data.h"
#include "toolkit/text/dart_text.h"
#include "toolkit/text/number_parse.h"

bool TestHelper::isTestSeriesPurchased(const TestSeriesData& series)
{
    const double offerPrice = tk::parseDouble(tk::dartText(series.offerPrice).trimmed()).value_or(0);
    return !(offerPrice > 0 && tk::dartText(series.isPaid) != u"1");
}
