#include "app/models/quizzes/test_omr_model.h"

#include "app/models/tests/test_pdf_data.h"
#include "tests/app/models/format_error_path.h"
#include "tests/support/qt_printers.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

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

} // namespace
