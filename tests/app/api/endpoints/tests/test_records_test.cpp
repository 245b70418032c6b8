/*
 * Checks how the test models read and write JSON, with no server involved. Records go in through
 * fromJson, come out through toJson and are compared as values, which shows that writing loses
 * nothing the reader needs. The second test turns to the readers' limits: which odd forms they
 * accept, and which replies they refuse by throwing tk::FormatError. Full records come from the
 * shared samples, small ones are written in place.
 */
#include "tests/app/api/endpoints/tests/test_samples.h"

#include "app/models/tests/test_answer_paper.h"
#include "app/models/tests/test_attempt.h"
#include "app/models/tests/test_maker_generate_questions_response.h"
#include "app/models/tests/test_pass_response.h"
#include "app/models/tests/test_pdf_data.h"
#include "app/models/tests/test_question_solution.h"
#include "app/models/tests/test_result_attempt.h"
#include "app/models/tests/test_result_model.h"
#include "app/models/tests/test_result_rank_response.h"
#include "app/models/tests/test_title_data.h"
#include "toolkit/json/format_error.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using samples::json;

TEST(TestRecords, StoredFormsReadBackEqual)
{
    const TestTitleData test = TestTitleData::fromJson(samples::testTitleJson());
    const tk::Json written = test.toJson();
    // The sample holds nine keys, yet 56 are written, so fields the input left out still get a key
    // in the output.
    EXPECT_EQ(written.size(), 56u);
    // The sample's date has a blank and no milliseconds; it is written in this one form, which the
    // reader must take back for the equality below.
    EXPECT_EQ(written["date_time"], "2024-05-01T10:00:00.000");
    EXPECT_TRUE(written["result_date_time"].is_null());
    EXPECT_EQ(written["from_test_maker"], false);
    EXPECT_EQ(TestTitleData::fromJson(written), test);

    const TestAnswerPaper paper = TestAnswerPaper::fromJson(samples::answerPaperJson());
    EXPECT_EQ(paper.toJson().size(), 13u);
    EXPECT_EQ(TestAnswerPaper::fromJson(paper.toJson()), paper);

    const TestPDFData pdf = TestPDFData::fromJson(json(R"({"id":"s1","response_type":"Text","date_time":null})"));
    EXPECT_EQ(pdf.responseType, SubjectiveTestResponseType::text);
    EXPECT_EQ(pdf.toJson().size(), 33u);
    // A null date becomes an empty text and the missing QNA an empty list, so neither is written
    // back as null.
    EXPECT_EQ(pdf.toJson()["date_time"], "");
    EXPECT_EQ(pdf.toJson()["QNA"], tk::Json::array());
    EXPECT_EQ(TestPDFData::fromJson(json(R"({"response_type":"video"})")).responseType,
              SubjectiveTestResponseType::pdf);
}

TEST(TestRecords, ReadersKeepToTheirRules)
{
    // A blank may stand for the "T" of a date-time.
    tk::Json attemptJson = samples::resultAttemptJson();
    // The sample's updated_on is half an hour after its started_on, so it is set to the same
    // instant to leave only the separator different.
    attemptJson["updated_on"] = "2024-05-01T10:00:00";
    const TestResultAttempt attempt = TestResultAttempt::fromJson(attemptJson);
    EXPECT_EQ(attempt.startedOn, attempt.updatedOn);

    const TestResultRankResponse rank =
        TestResultRankResponse::fromJson(json(R"({"status":200,"message":200,"data":{"rank":3,"total":"9"}})"));
    // The number 3 and the text "9" must keep their JSON types; comparing whole objects would show
    // a conversion of either.
    EXPECT_EQ(rank.data.toJson(), json(R"({"rank":3,"total":"9"})"));
    EXPECT_TRUE(TestPassResponse::fromJson(json(R"({"status":200})")).data.isEmpty());
    EXPECT_TRUE(
        TestMakerGenerateQuestionsResponse::fromJson(json(R"({"status":500,"msg":"","message":"No questions"})"))
            .data.is_null());
    EXPECT_FALSE(TestQuestionSolution::fromJson(json(R"({"id":"q1"})")).sortingparam);

    tk::Json unreadableStart = samples::attemptJson();
    unreadableStart["started_on"] = "soon";
    const struct {
        std::function<void(const tk::Json&)> read;
        tk::Json reply;
    } bad[] = {
        {[](const tk::Json& value) { (void)TestResultRankResponse::fromJson(value); },
         json(R"({"status":200,"message":"ok","data":{}})")},
        {[](const tk::Json& value) { (void)TestAttempt::fromJson(value); }, unreadableStart},
        {[](const tk::Json& value) { (void)TestTitleData::fromJson(value); },
         json(R"({"id":"t1","is_completed":false,"is_test_attempted":false,"date_time":"2024-05-01"})")},
        {[](const tk::Json& value) { (void)TestMakerGenerateQuestionsResponse::fromJson(value); },
         json(R"({"status":200,"msg":"","data":[],"message":""})")},
        {[](const tk::Json& value) { (void)TestResultModel::fromJson(value); },
         json(R"({"title":"Mock","totalAttempts":3,"totalMarks":"1","highestMarks":"1","marksDistData":{"data":[]},)"
              R"("rankPredictor":[],"compare":{"topper":{},"average":{}}})")},
    };
    // The rows carry no name, so the reply is printed to tell which one was accepted by mistake.
    for (const auto& [read, value] : bad)
        EXPECT_THROW(read(value), tk::FormatError) << tk::dumpJson(value).toStdString();
}

} // namespace
