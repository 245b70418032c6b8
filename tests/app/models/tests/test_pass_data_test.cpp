/*
 * Checks the record of a bought test pass: how its members are read, that all its keys are written
 * in a fixed order, and how its dates behave. Reading is lenient about keys that are missing, and
 * writing is stricter, as it needs the three dates. Most tests start from one sample document and
 * change a single key in it.
 */
#include "app/models/tests/test_pass_data.h"

#include "tests/app/models/format_error_path.h"
#include "tests/support/qt_printers.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The subscription record as the test-pass API sends it, most carried keys
// left out.
tk::Json testPassJson()
{
    // The three dates come in three spellings: a date alone, a date and time with a blank, and a
    // UTC time with "T" and "Z". All of them have to be readable.
    return tk::parseJson(
        QStringLiteral(R"({"id":"7","course_name":"Test Pass","small_course_logo":"https://cdn.example.com/p.png",)"
                       R"("book":{"id":1},"upsell_items":[{"id":"3"},"x"],"price":"999","price_kicker":"2",)"
                       R"("start_date":"2024-01-05","end_date":"2024-12-31 23:59:59",)"
                       R"("expiryDate":"2025-03-05T10:30:00Z","is_paid":1,"installment_price":null,)"
                       R"("total_testseries":12,"exam_id":"41"})"));
}

TEST(TestPassData, ReadsEachKindOfMemberAndWritesAll78KeysInOrder)
{
    const TestPassData pass = TestPassData::fromJson(testPassJson());
    EXPECT_EQ(pass.courseName, QStringLiteral("Test Pass"));
    EXPECT_EQ(pass.isPaid, 1);
    EXPECT_EQ(pass.installmentPrice, std::nullopt);
    // The elements stay raw JSON, so an object and a text can stand side by side in the list.
    EXPECT_EQ(pass.upsellItems, (QList<tk::Json>{{{"id", "3"}}, "x"}));
    // A missing list reads as empty and is written as [], while a missing single value stays null
    // in both directions.
    EXPECT_TRUE(pass.pricingPlans.isEmpty());
    EXPECT_TRUE(pass.studyMaterial.is_null());
    EXPECT_EQ(pass.expiryDate, QDateTime(QDate(2025, 3, 5), QTime(10, 30), Qt::UTC));

    const tk::Json written = pass.toJson();
    ASSERT_EQ(written.size(), 78U);
    EXPECT_EQ(written.begin().key(), "id");
    EXPECT_EQ((--written.end()).key(), "exam_id");
    EXPECT_EQ(written["book"], tk::Json({{"id", 1}}));
    EXPECT_EQ(written["pricing_plans"], tk::Json::array());
    EXPECT_TRUE(written["mrp"].is_null());
    EXPECT_EQ(written["total_testseries"], 12);
    EXPECT_EQ(written["start_date"], "2024-01-05");
    // Only the day is written: "2024-12-31 23:59:59" loses its time here.
    EXPECT_EQ(written["end_date"], "2024-12-31");
    EXPECT_EQ(written["expiryDate"], "2025-03-05");
}

TEST(TestPassData, AWrittenRecordReadsBackWithItsDatesAtMidnight)
{
    const tk::Json written = TestPassData::fromJson(testPassJson()).toJson();
    const TestPassData readBack = TestPassData::fromJson(written);
    // With the time gone, the day reads back as midnight in local time. This applies to the expiry
    // date too, which was in UTC at first.
    EXPECT_EQ(readBack.endDate, QDateTime(QDate(2024, 12, 31), QTime(0, 0)));
    EXPECT_EQ(readBack.expiryDate, QDateTime(QDate(2025, 3, 5), QTime(0, 0)));
    // The time is lost only in the first writing. From then on, reading and writing again gives
    // the same text.
    EXPECT_EQ(tk::dumpJson(readBack.toJson()), tk::dumpJson(written));
}

TEST(TestPassData, FailsOnAMemberOfTheWrongKindOrAnUnreadableDate)
{
    // Values are not converted: the text "1" is no number for "is_paid", and 1.5 is no whole
    // number. "upsell_items" takes elements of different kinds but must itself be a list.
    const std::vector<std::pair<const char*, tk::Json>> cases = {
        {"is_paid", "1"},         {"extraCount", 1.5},       {"course_name", 3},           {"start_date", "tomorrow"},
        {"expiryDate", 20250305}, {"pricing_plans", "none"}, {"upsell_items", {{"a", 1}}},
    };
    for (const auto& [key, value] : cases) {
        tk::Json answer = testPassJson();
        answer[key] = value;
        EXPECT_EQ(ts::formatErrorPath([&] { return TestPassData::fromJson(answer); }), key) << answer.dump();
    }
}

TEST(TestPassData, CannotBeWrittenWithoutItsThreeDates)
{
    for (const char* key : {"start_date", "end_date", "expiryDate"}) {
        tk::Json answer = testPassJson();
        answer.erase(key);
        // This read is not wrapped, so it has to succeed without the date. The error comes only
        // from toJson, which names the missing key.
        const TestPassData pass = TestPassData::fromJson(answer);
        EXPECT_EQ(ts::formatErrorPath([&] { return pass.toJson(); }), key);
    }
}

} // namespace
