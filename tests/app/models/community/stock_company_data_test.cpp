/*
 * Checks that a stock company record accepts an answer with members missing, writes all six in a
 * fixed order with null for the missing ones, and reads that form back as an equal record.
 */
#include "app/models/community/stock_company_data.h"

#include "tests/app/models/format_error_path.h"
#include "tests/support/qt_printers.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

namespace {

TEST(StockCompanyData, MissingMembersStayEmptyAndAreWrittenAsNull)
{
    const StockCompanyData stock = StockCompanyData::fromJson({{"title", "Acme"}, {"date_time", "2024-05-01"}});
    EXPECT_EQ(tk::dumpJson(stock.toJson()),
              R"({"id":null,"link":null,"title":"Acme","date_time":"2024-05-01","deleted":null,"enable":null})");
    EXPECT_EQ(StockCompanyData::fromJson(stock.toJson()), stock);
    EXPECT_EQ(stock.toString(), QStringLiteral("StockCompanyData(id: null, link: null, title: Acme, "
                                               "dateTime: 2024-05-01, deleted: null, enable: null)"));
    // Optional does not mean loose: a numeric id fails.
    EXPECT_EQ(ts::formatErrorPath([] { return StockCompanyData::fromJson({{"id", 7}}); }), "id");
}

} // namespace
