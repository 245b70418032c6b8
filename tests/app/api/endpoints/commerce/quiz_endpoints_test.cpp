#include "tests/app/api/endpoints/commerce/commerce_fixture.h"
#include "tests/app/api/endpoints/commerce/commerce_samples.h"

#include "app/models/quizzes/post_subjective_test_response.h"
#include "app/models/quizzes/quiz_questions_data.h"
#include "app/models/quizzes/quiz_rank_data.h"
#include "app/models/quizzes/quiz_titles_data.h"
#include "app/models/quizzes/subjective_test_attempt_response.h"
#include "app/models/quizzes/test_omr_solution_model.h"
#include "app/models/tests/test_pdf_data.h"
#include "app/models/tests/test_series_data.h"
#include "toolkit/json/format_error.h"

#include <array>

namespace {

using samples::json;
using ts::FakeReply;

const tk::Json kSolutionFile = json(R"([{"question_no":1,"solution":"B"},{"question_no":2,"solution":"D"}])");

// The answer-key file, under the API root so that only the method keeps
// "Authorization" away from it.
QString solutionUrl()
{
    return *FlavorConfig::instance().baseUrl + QStringLiteral("files/omr-5.json");
}

const auto kRows =
    std::to_array<EndpointRow>(
        {
            {"getOmrTestById", "GET", "get/test_pdf_by_id", Wire::Query, json(R"({"id":"5","userid":"41"})"),
             samples::statusMessage(samples::pdfTestJson()),
             [](tk::Json params) -> QCoro::Task<QString> {
                 const TestPDFData test = co_await kApi.getOmrTestById(std::move(params));
                 co_return tk::dartText(test.title) + u' ' + tk::dartText(test.solutionUrl);
             },
             "OMR Mock 1 https://cdn.example.com/omr-5.json"},
            {"checkOMRTestAttempts", "GET", "test_omr/check_test_attempts", Wire::Query,
             json(R"({"test_id":"5","user_id":"41"})"), json(R"({"status":200})"),
             [](tk::Json params) -> QCoro::Task<QString> {
                 co_return tk::dartText(co_await kApi.checkOMRTestAttempts(std::move(params)));
             },
             "true", nullptr, wholeBody(json(R"({"status":200})"))},
            {"startOmrTest", "POST", "test_omr/start_test", Wire::Json,
             json(R"({"test_id":"2","user_id":"41","time_remaining":"5400","answer":""})"), json(R"({"status":200})"),
             [](tk::Json params) -> QCoro::Task<QString> {
                 co_return tk::dartText(co_await kApi.startOmrTest(std::move(params)));
             },
             "true", nullptr, wholeBody(json(R"({"status":200})"))},
            {"reattemptOmrTest", "POST", "test_omr/reattempt_test", Wire::Json,
             json(R"({"test_id":"2","user_id":"41"})"), json(R"({"status":200})"),
             [](tk::Json params) -> QCoro::Task<QString> {
                 co_return tk::dartText(co_await kApi.reattemptOmrTest(std::move(params)));
             },
             "true", nullptr, wholeBody(json(R"({"status":200})"))},
            {"getOmrSolutionFromUrl", "GET", "files/omr-5.json", Wire::Query, tk::Json::object(), kSolutionFile,
             [](tk::Json) -> QCoro::Task<QString> {
                 const TestOmrSolutionModel key = co_await kApi.getOmrSolutionFromUrl(solutionUrl());
                 co_return firstOf(*key.data, [](const TestOmrSolution& entry) -> QString { return *entry.solution; });
             },
             "2 B", nullptr, wholeBody(kSolutionFile)},
            {"endOmrTest", "POST", "test_omr/end_test_attemptv4", Wire::Json,
             json(R"({"id":"5","time_remaining":"120","answer":"https://cdn.example.com/sheet.json","marks":"3"})"),
             json(R"({"status":200})"),
             [](tk::Json params) -> QCoro::Task<QString> {
                 co_return tk::dartText(co_await kApi.endOmrTest(std::move(params)));
             },
             "true", nullptr, wholeBody(json(R"({"status":200})"))},
            {"getQuizTitles", "GET", "get/quiztitles", Wire::Query,
             json(R"({"start":"-1","userid":"41","uniqueexam":"SSC"})"),
             samples::statusMsgList(tk::Json::array({samples::quizJson()})),
             [](tk::Json params) -> QCoro::Task<QString> {
                 const QList<QuizTitlesData> quizzes = co_await kApi.getQuizTitles(std::move(params));
                 co_return firstOf(quizzes, [](const QuizTitlesData& quiz) -> QString {
                     return quiz.title + u' ' + QString::number(quiz.allowAttempt) + u' ' +
                            quiz.datetimeend.toString(Qt::ISODate);
                 });
             },
             "1 Daily quiz 3 -1 2024-03-01T21:00:00"},
            {"getQuizQuestions", "GET", "get/quizquestion", Wire::Query, json(R"({"start":"-1","quizid":"3"})"),
             [] {
                 tk::Json reply = samples::statusMessage(tk::Json::array({samples::quizQuestionJson()}));
                 reply["total"] = 1;
                 return reply;
             }(),
             [](tk::Json params) -> QCoro::Task<QString> {
                 const QList<QuizQuestionsData> questions = co_await kApi.getQuizQuestions(std::move(params));
                 co_return firstOf(questions, [](const QuizQuestionsData& question) -> QString {
                     return question.id + u' ' + question.answer;
                 });
             },
             "1 31 2"},
            {"getQuizRank", "GET", "get/get_quiz_rank", Wire::Query,
             json(R"({"user_id":"41","quiz_id":"3","marks":"8","max_marks":"10"})"),
             json(R"({"status":200,"message":1,"data":{"rank":4,"total":90,"full_scorers":2}})"),
             [](tk::Json params) -> QCoro::Task<QString> {
                 const QuizRankData rank = co_await kApi.getQuizRank(std::move(params));
                 co_return QString::number(rank.rank) + u'/' + QString::number(rank.total);
             },
             "4/90"},
            {"getQuizSeries", "GET", "get/quiz_test_series", Wire::Query, json(R"({"start":"10"})"),
             json(R"({"status":200,"data":[{"id":"6","title":"Quiz series"}],"total":"many"})"),
             [](tk::Json params) -> QCoro::Task<QString> {
                 const std::optional<QList<TestSeriesData>> series = co_await kApi.getQuizSeries(std::move(params));
                 co_return firstOf(*series, [](const TestSeriesData& one) -> QString { return one.title; });
             },
             "1 Quiz series"},
            {"getTestSubjectiveById", "GET", "get/test_subjective_by_id", Wire::Query, json(R"({"id":"5"})"),
             samples::statusMessage(samples::pdfTestJson()),
             [](tk::Json params) -> QCoro::
                                     Task<QString> {
                                         const TestPDFData test =
                                             co_await kApi.getTestSubjectiveById(std::move(params));
                                         co_return subjectiveTestResponseTypeToJson(test.responseType) + u' ' +
                                             *test.qna.front().questionText;
                                     },
             "qna <p>Why?</p>"},
            {"getSubjectiveTestAttempt", "GET", "get/getsubjectivetestattempt", Wire::Query,
             json(R"({"userid":"41","test_id":"8"})"),
             [] {
                 tk::Json reply = tk::Json::object();
                 reply["result"] = samples::subjectiveResultJson();
                 return reply;
             }(),
             [](tk::Json params) -> QCoro::Task<QString> {
                 const std::optional<SubjectiveTestAttemptResponse> attempt =
                     co_await kApi.getSubjectiveTestAttempt(std::move(params));
                 if (!attempt) {
                     co_return QStringLiteral("none");
                 }
                 const SubjectiveTestAttemptResult& result = *attempt->result;
                 co_return result.id + u' ' + QString::number(result.rank) + u' ' +
                     tk::dartText(result.resultDatetime.has_value()) + u' ' + result.qna->front().questionId;
             },
             "r1 0 false 12", nullptr, "none"},
            {"postSubjectiveTestAnswer", "POST", "post/postsubjectivetest", Wire::Json,
             json(R"({"test_id":"8","userid":"41","qna_responses":[{"question_id":"1","answer":"x"}],)"
                  R"("response_text":"No remarks"})"),
             json(R"({"status":200,"message":"Submitted Successfully","data":"57"})"),
             [](tk::Json params) -> QCoro::Task<QString> {
                 const PostSubjectiveTestResponse reply = co_await kApi.postSubjectiveTestAnswer(std::move(params));
                 co_return reply.message + u' ' + QString::number(reply.data);
             },
             "Submitted Successfully 57", nullptr, "Submitted Successfully 57"},
        });

} // namespace

TEST_F(CommerceTest, QuizEndpointsSendTheirRowsAndReadTheirReplies)
{
    expectRows(server, kRows);
}

TEST_F(CommerceTest, AnOmrTestAtItsAttemptLimitAnswers404)
{
    const tk::Json queries = json(R"({"test_id":"5","user_id":"41"})");
    server.on("GET", "/api/test_omr/check_test_attempts", FakeReply::json(json(R"({"status":404})"), 404));
    EXPECT_FALSE(ts::runTask(kApi.checkOMRTestAttempts(queries)));

    server.on("GET", "/api/test_omr/check_test_attempts", FakeReply::json(json(R"({"message":"Down"})"), 500));
    try {
        (void)ts::runTask(kApi.checkOMRTestAttempts(queries));
        FAIL() << "no exception";
    } catch (const FetchDataException& error) {
        EXPECT_EQ(error.toString(), QStringLiteral("Down"));
    }
}

TEST_F(CommerceTest, TheAnswerKeyIsFetchedWithoutAuthorization)
{
    signIn(QStringLiteral("token-1"), QStringLiteral("41"));
    server.on("GET", "/api/files/omr-5.json", FakeReply::json(tk::Json::array()));

    const TestOmrSolutionModel key = ts::runTask(kApi.getOmrSolutionFromUrl(solutionUrl()));

    ASSERT_TRUE(key.data.has_value());
    EXPECT_TRUE(key.data->isEmpty());
    const ts::RecordedRequest request = server.requests().front();
    EXPECT_TRUE(request.header("Authorization").isNull());
    EXPECT_EQ(request.header("User-ID"), QByteArray("41"));
}

TEST_F(CommerceTest, ASubjectiveAttemptIsAskedForInEnglishAndMayBeMissing)
{
    server.on("GET", "/api/get/getsubjectivetestattempt", FakeReply::empty(200));
    const tk::Json queries = json(R"({"userid":"41","test_id":"8"})");

    EXPECT_FALSE(ts::runTask(kApi.getSubjectiveTestAttempt(queries)).has_value());
    EXPECT_EQ(server.requests().front().header("language"), QByteArray("en"));

    server.on("GET", "/api/get/getsubjectivetestattempt", FakeReply::json(json(R"({"result":null})")));
    EXPECT_FALSE(ts::runTask(kApi.getSubjectiveTestAttempt(queries))->result.has_value());
}

TEST_F(CommerceTest, ASubmissionAnsweredWithoutABodyFailsToRead)
{
    server.on("POST", "/api/post/postsubjectivetest", FakeReply::empty(401));
    EXPECT_THROW((void)ts::runTask(kApi.postSubjectiveTestAnswer(tk::Json::object())), tk::FormatError);
    EXPECT_EQ(sessionExpiredCalls, 1);
}
