#include "app/models/quizzes/test_omr_model.h"

#include "app/models/tests/test_pdf_data.h"
#include "tests/app/models/format_error_path.h"
#include "tests/support/qt_printers.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A catalogue OMR test with the texts the record requires.
tk::Json catalogueTest()
{
    return tk::parseJson(QStringLiteral(R"({"id":"12","title":"OMR 1","test_series_id":"3","time":"60",)"
                                        R"("questions":"3","marks":"12","save_flag":"0","pdf_url":"https://x/p.pdf",)"
                                        R"("type":"omr","show_solutions":1})"));
}

TestOmrModel fromCatalogue(const tk::Json& json)
{
    return TestOmrModel::fromPdfData(TestPDFData::fromJson(json));
}

TEST(TestOmrModel, AFreshAttemptTakesTheCatalogueValuesAndItsDefaults)
{
    const TestOmrModel model = fromCatalogue(catalogueTest());
    EXPECT_EQ(model.optionCount, QStringLiteral("4"));
    EXPECT_EQ(model.freeFlag, QStringLiteral("null"));
    EXPECT_EQ(model.examTheme, QStringLiteral("null"));
    EXPECT_EQ(model.completed, QStringLiteral("0"));
    EXPECT_EQ(model.positiveMarks, 1);
    EXPECT_EQ(model.negativeMarks, 0);
    EXPECT_EQ(model.showSolutions, QStringLiteral("1")) << "the text form of a number";
    EXPECT_TRUE(model.testAttempt.rows->isEmpty());

    tk::Json marked = catalogueTest();
    marked["positive_marks"] = "2.5";
    marked["negative_marks"] = 0.25;
    EXPECT_EQ(fromCatalogue(marked).positiveMarks, 2.5);
    EXPECT_EQ(fromCatalogue(marked).negativeMarks, 0.25);

    for (const char* key : {"id", "questions", "pdf_url"}) {
        tk::Json numeric = catalogueTest();
        numeric[key] = 7;
        EXPECT_EQ(ts::formatErrorPath([&numeric] { return fromCatalogue(numeric); }), key);
    }
    marked["positive_marks"] = "two";
    EXPECT_EQ(ts::formatErrorPath([&marked] { return fromCatalogue(marked); }), "positive_marks");
}

TEST(TestOmrModel, TheSheetIsFreshOnInitialiseAndSharedWithACopy)
{
    TestOmrModel model = fromCatalogue(catalogueTest());
    model.initialize();
    ASSERT_EQ(model.testAttempt.rows->size(), 3);
    EXPECT_EQ(model.testAttempt.rows->at(2), (TestOmrAttemptModel{.questionNo = QStringLiteral("3")}));

    const TestOmrModel copy = model.copyWith(QStringLiteral("3540"));
    model.attemptQuestion(1, QStringLiteral("C"), 42);
    EXPECT_EQ(copy.testAttempt.rows->at(1).optionSelected, QStringLiteral("C"));
    EXPECT_EQ(copy.testAttempt.rows->at(1).state, TestOmrAttemptState::attempted);
    EXPECT_EQ(copy.timeRemaining, QStringLiteral("3540"));
    EXPECT_THROW(model.attemptQuestion(3, QStringLiteral("A"), 1), std::out_of_range);

    for (const char* questions : {"x", "-1", "100001"}) {
        model.questions = QString::fromUtf8(questions);
        EXPECT_EQ(ts::formatErrorPath([&model] {
                      model.initialize();
                      return 0;
                  }),
                  "questions")
            << questions;
    }
}

TEST(TestOmrModel, AStoredRecordReadsBackAndItsOlderSheetKeyIsRead)
{
    TestOmrModel model = fromCatalogue(catalogueTest());
    model.initialize();
    model.completeTest();
    const tk::Json map = model.toMap();
    EXPECT_EQ(map["date_time"], nullptr);
    EXPECT_EQ(tk::dumpJson(map["positiveMarks"]), "1.0");
    EXPECT_EQ(TestOmrModel::fromJson(model.toJson()), model);

    tk::Json older = map;
    older["testAttempt"] = older["test_attempt"];
    older.erase("test_attempt");
    EXPECT_EQ(TestOmrModel::fromMap(older), model);

    tk::Json unknownState = map;
    unknownState["test_attempt"][0]["state"] = "4";
    try {
        (void)TestOmrModel::fromMap(unknownState);
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()), "Unknown value: 4");
    }
}

TEST(TestOmrModel, EveryKeyIsWrittenInItsOrderWithNullsAndAbsentOrNullReadAlike)
{
    TestOmrModel model = fromCatalogue(catalogueTest());
    model.initialize();
    // Every optional key none.
    model.type.reset();
    model.showSolutions.reset();
    const tk::Json map = model.toMap();
    std::vector<std::string> keys;
    for (const auto& [key, value] : map.items())
        keys.push_back(key);
    const std::vector<std::string> expected = {"id",
                                               "version",
                                               "title",
                                               "testSeriesId",
                                               "freeFlag",
                                               "optionCount",
                                               "time",
                                               "questions",
                                               "marks",
                                               "saveFlag",
                                               "examTheme",
                                               "completed",
                                               "timeRemaining",
                                               "pdfUrl",
                                               "positiveMarks",
                                               "negativeMarks",
                                               "test_attempt",
                                               "is_completed",
                                               "is_test_attempted",
                                               "terms_url",
                                               "date_time",
                                               "enddatetime",
                                               "type",
                                               "solution_url",
                                               "solution_pdf",
                                               "solutions_video",
                                               "solution_pdf2",
                                               "max_test_attempt",
                                               "show_result",
                                               "show_rank",
                                               "show_solutions",
                                               "show_total_students",
                                               "remainingtime",
                                               "enable_negative_marks_for_fifth_option",
                                               "all_question_compulsary"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(tk::dumpJson(map["test_attempt"][0]),
              R"({"questionNo":"1","optionSelected":"","timeConsumed":0,"state":"1"})");
    EXPECT_TRUE(map["terms_url"].is_null());
    EXPECT_TRUE(map["remainingtime"].is_null());

    // Every optional key, absent or null, reads as none and is written null.
    tk::Json absent = map;
    tk::Json nulls = map;
    for (auto key = keys.begin() + 17; key != keys.end(); ++key) {
        absent.erase(*key);
        nulls[*key] = nullptr;
    }
    EXPECT_EQ(TestOmrModel::fromMap(absent), model);
    EXPECT_EQ(TestOmrModel::fromMap(nulls), model);
    EXPECT_EQ(TestOmrModel::fromMap(absent).toMap(), map);
    for (const char* required : {"id", "version", "timeRemaining", "pdfUrl"}) {
        tk::Json missing = map;
        missing.erase(required);
        EXPECT_EQ(ts::formatErrorPath([&missing] { return TestOmrModel::fromMap(missing); }), required);
    }
}

TEST(TestOmrModel, MarksAreRealsTheSheetFallsBackAndDatesKeepTheirInstant)
{
    TestOmrModel model = fromCatalogue(catalogueTest());
    model.initialize();
    model.attemptQuestion(0, QStringLiteral("B"), 12);
    model.dateTime = QDateTime(QDate(2026, 1, 1), QTime(9, 0));
    model.enddatetime = QDateTime(QDate(2030, 12, 31), QTime(21, 0), Qt::UTC);
    const tk::Json map = model.toMap();
    EXPECT_EQ(map["date_time"], "2026-01-01T09:00:00.000");
    EXPECT_EQ(map["enddatetime"], "2030-12-31T21:00:00.000Z");
    EXPECT_EQ(TestOmrModel::fromJson(model.toJson()), model);

    struct MarkCase {
        tk::Json stored;
        double read;
        const char* written;
    };
    for (const MarkCase& mark :
         {MarkCase{2, 2, "2.0"}, MarkCase{0.25, 0.25, "0.25"}, MarkCase{"3", 1, "1.0"}, MarkCase{nullptr, 1, "1.0"}}) {
        tk::Json marked = map;
        marked["positiveMarks"] = mark.stored;
        const TestOmrModel read = TestOmrModel::fromMap(marked);
        EXPECT_EQ(read.positiveMarks, mark.read) << tk::dumpJson(mark.stored).toStdString();
        EXPECT_EQ(tk::dumpJson(read.toMap()["positiveMarks"]), mark.written);
    }

    // A null "test_attempt" gives way to "testAttempt"; without either the
    // sheet is empty.
    tk::Json older = map;
    older["testAttempt"] = map["test_attempt"];
    older["test_attempt"] = nullptr;
    EXPECT_EQ(*TestOmrModel::fromMap(older).testAttempt.rows, *model.testAttempt.rows);
    older.erase("testAttempt");
    EXPECT_TRUE(TestOmrModel::fromMap(older).testAttempt.rows->isEmpty());

    tk::Json badDate = map;
    badDate["date_time"] = "yesterday";
    EXPECT_EQ(ts::formatErrorPath([&badDate] { return TestOmrModel::fromMap(badDate); }), "date_time");
}

TEST(TestOmrAttemptState, CodesReadBackAndAnyOtherIsRefusedByItsValue)
{
    for (const auto& [code, state] :
         {std::pair{"1", TestOmrAttemptState::unattempted}, std::pair{"2", TestOmrAttemptState::attempted},
          std::pair{"3", TestOmrAttemptState::markedForReview}}) {
        EXPECT_EQ(testOmrAttemptStateFromJson(QString::fromUtf8(code)), state);
        EXPECT_EQ(testOmrAttemptStateCode(state), QString::fromUtf8(code));
    }
    for (const char* code : {"4", "", "02"}) {
        try {
            (void)testOmrAttemptStateFromJson(QString::fromUtf8(code));
            ADD_FAILURE() << "read " << code;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), std::string("Unknown value: ") + code);
        }
    }
}

} // namespace
