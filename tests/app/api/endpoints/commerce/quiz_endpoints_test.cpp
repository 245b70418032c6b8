/*
 * Checks the API methods for quizzes, OMR tests and subjective tests against the fake server. A
 * table describes each method's request, its reply and the short text its result is reduced to;
 * expectRows then replays the rows with a 200 reply, a 201 reply and a dropped connection. The
 * tests after the table cover what a row has no field for: other status codes, particular headers,
 * and replies with an empty body or a null result.
 */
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

// A bare array with no status envelope. It serves as the 200 reply and again as the 201 body,
// which the row's error text must quote in full.
const tk::Json kSolutionFile = json(R"([{"question_no":1,"solution":"B"},{"question_no":2,"solution":"D"}])");

// The answer-key file, under the API root so that only the method keeps
// "Authorization" away from it.
QString solutionUrl()
{
    // Built on each call, so the root is read while a test runs; a constant at namespace scope
    // would fix it before any fixture has been set up.
    return *FlavorConfig::instance().baseUrl + QStringLiteral("files/omr-5.json");
}

// Designated initializers must keep the order in which EndpointRow declares its fields, and `call`
// takes a lambda without captures, since it is a plain function pointer. A row with no
// `afterCreated` expects " Created" from a 201. The wholeBody rows expect an error quoting the
// entire reply instead, and they repeat the 200 body because expectRows sends the row's own
// `reply` again with the 201.
const auto kQuizRows = std::to_array<EndpointRow>({
    {.method = "getOmrTestById",
     .verb = "GET",
     .path = "get/test_pdf_by_id",
     .carrier = Carrier::query,
     .params = json(R"({"id":"5","userid":"41"})"),
     .reply = samples::statusMessage(samples::pdfTestJson()),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         const TestPDFData test = co_await kApi.getOmrTestById(std::move(params));
         co_return tk::dartText(test.title) + u' ' + tk::dartText(test.solutionUrl);
     },
     .expected = "OMR Mock 1 https://cdn.example.com/omr-5.json"},
    {.method = "checkOMRTestAttempts",
     .verb = "GET",
     .path = "test_omr/check_test_attempts",
     .carrier = Carrier::query,
     .params = json(R"({"test_id":"5","user_id":"41"})"),
     .reply = json(R"({"status":200})"),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         // A 200 means true; the false answer comes from a 404, which has a test of its own below.
         co_return tk::dartText(co_await kApi.checkOMRTestAttempts(std::move(params)));
     },
     .expected = "true",
     .afterCreated = wholeBody(json(R"({"status":200})"))},
    {.method = "startOmrTest",
     .verb = "POST",
     .path = "test_omr/start_test",
     .carrier = Carrier::json,
     .params = json(R"({"test_id":"2","user_id":"41","time_remaining":"5400","answer":""})"),
     .reply = json(R"({"status":200})"),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         // The JSON body is compared whole, so the empty `answer` has to be sent as well, not
         // dropped.
         co_return tk::dartText(co_await kApi.startOmrTest(std::move(params)));
     },
     .expected = "true",
     .afterCreated = wholeBody(json(R"({"status":200})"))},
    {.method = "reattemptOmrTest",
     .verb = "POST",
     .path = "test_omr/reattempt_test",
     .carrier = Carrier::json,
     .params = json(R"({"test_id":"2","user_id":"41"})"),
     .reply = json(R"({"status":200})"),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_return tk::dartText(co_await kApi.reattemptOmrTest(std::move(params)));
     },
     .expected = "true",
     .afterCreated = wholeBody(json(R"({"status":200})"))},
    {.method = "getOmrSolutionFromUrl",
     .verb = "GET",
     .path = "files/omr-5.json",
     .carrier = Carrier::query,
     .params = tk::Json::object(),
     .reply = kSolutionFile,
     .call = [](tk::Json) -> QCoro::Task<QString> {
         // The address comes from solutionUrl and the parameter map is ignored. The empty `params`
         // makes the row require a request without query fields.
         const TestOmrSolutionModel key = co_await kApi.getOmrSolutionFromUrl(solutionUrl());
         // Two entries, the first with solution B, give "2 B".
         co_return firstOf(*key.data, [](const TestOmrSolution& entry) -> QString { return *entry.solution; });
     },
     .expected = "2 B",
     .afterCreated = wholeBody(kSolutionFile)},
    {.method = "endOmrTest",
     .verb = "POST",
     .path = "test_omr/end_test_attemptv4",
     .carrier = Carrier::json,
     .params = json(R"({"id":"5","time_remaining":"120","answer":"https://cdn.example.com/sheet.json","marks":"3"})"),
     .reply = json(R"({"status":200})"),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         // The figures travel as texts: a body with `marks` as the number 3 would not equal the
         // row's "3".
         co_return tk::dartText(co_await kApi.endOmrTest(std::move(params)));
     },
     .expected = "true",
     .afterCreated = wholeBody(json(R"({"status":200})"))},
    {.method = "getQuizTitles",
     .verb = "GET",
     .path = "get/quiztitles",
     .carrier = Carrier::query,
     .params = json(R"({"start":"-1","userid":"41","uniqueexam":"SSC"})"),
     .reply = samples::statusMsgList(tk::Json::array({samples::quizJson()})),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         const QList<QuizTitlesData> quizzes = co_await kApi.getQuizTitles(std::move(params));
         // The expected text is the count 1, the title "Daily quiz 3", allowAttempt -1 and the end
         // time. That time carries no "Z" or offset, as a UTC value would, so it has to be read as
         // local time.
         co_return firstOf(quizzes, [](const QuizTitlesData& quiz) -> QString {
             return quiz.title + u' ' + QString::number(quiz.allowAttempt) + u' ' +
                    quiz.datetimeend->toString(Qt::ISODate);
         });
     },
     .expected = "1 Daily quiz 3 -1 2024-03-01T21:00:00"},
    {.method = "getQuizQuestions",
     .verb = "GET",
     .path = "get/quizquestion",
     .carrier = Carrier::query,
     .params = json(R"({"start":"-1","quizid":"3"})"),
     .reply =
         [] {
             // A lambda run on the spot, because `total` has to be set on the sample envelope
             // before it becomes the field's value.
             tk::Json reply = samples::statusMessage(tk::Json::array({samples::quizQuestionJson()}));
             reply["total"] = 1;
             return reply;
         }(),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         const QList<QuizQuestionsData> questions = co_await kApi.getQuizQuestions(std::move(params));
         co_return firstOf(questions, [](const QuizQuestionsData& question) -> QString {
             // One record with id 31 and answer 2 reads "1 31 2".
             return question.id + u' ' + question.answer;
         });
     },
     .expected = "1 31 2"},
    {.method = "getQuizRank",
     .verb = "GET",
     .path = "get/get_quiz_rank",
     .carrier = Carrier::query,
     .params = json(R"({"user_id":"41","quiz_id":"3","marks":"8","max_marks":"10"})"),
     .reply = json(R"({"status":200,"message":1,"data":{"rank":4,"total":90,"full_scorers":2}})"),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         // `message` is the number 1 here, not a text, and the ranking must still be read. Rank 4
         // of 90 gives "4/90"; full_scorers is sent but not compared.
         const QuizRankData rank = co_await kApi.getQuizRank(std::move(params));
         co_return QString::number(rank.rank) + u'/' + QString::number(rank.total);
     },
     .expected = "4/90"},
    {.method = "getQuizSeries",
     .verb = "GET",
     .path = "get/quiz_test_series",
     .carrier = Carrier::query,
     .params = json(R"({"start":"10"})"),
     .reply = json(R"({"status":200,"data":[{"id":"6","title":"Quiz series"}],"total":"many"})"),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         // The reply's `total` is "many", which is no number, yet the list must still come back.
         const std::optional<QList<TestSeriesData>> series = co_await kApi.getQuizSeries(std::move(params));
         co_return firstOf(*series, [](const TestSeriesData& one) -> QString { return one.title; });
     },
     .expected = "1 Quiz series"},
    {.method = "getTestSubjectiveById",
     .verb = "GET",
     .path = "get/test_subjective_by_id",
     .carrier = Carrier::query,
     .params = json(R"({"id":"5"})"),
     .reply = samples::statusMessage(samples::pdfTestJson()),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         const TestPDFData test = co_await kApi.getTestSubjectiveById(std::move(params));
         // The sample is the one getOmrTestById reads, but this row looks at the response type and
         // the first question's text, so `qna` must not be empty.
         co_return subjectiveTestResponseTypeToJson(test.responseType) + u' ' + *test.qna.front().questionText;
     },
     .expected = "qna <p>Why?</p>"},
    {.method = "getSubjectiveTestAttempt",
     .verb = "GET",
     .path = "get/getsubjectivetestattempt",
     .carrier = Carrier::query,
     .params = json(R"({"userid":"41","test_id":"8"})"),
     .reply =
         [] {
             // This reply has `result` at its top level, with no status or message around it.
             tk::Json reply = tk::Json::object();
             reply["result"] = samples::subjectiveResultJson();
             return reply;
         }(),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         const std::optional<SubjectiveTestAttemptResponse> attempt =
             co_await kApi.getSubjectiveTestAttempt(std::move(params));
         // Taken for the 201 reply: the method then gives no value instead of throwing, hence the
         // row's "none" in afterCreated.
         if (!attempt) {
             co_return QStringLiteral("none");
         }
         const SubjectiveTestAttemptResult& result = *attempt->result;
         // "r1 0 false 12" is the id r1, rank 0, no result time, and 12 as the first question's
         // id.
         co_return result.id + u' ' + QString::number(result.rank) + u' ' +
             tk::dartText(result.resultDatetime.has_value()) + u' ' + result.qna->front().questionId;
     },
     .expected = "r1 0 false 12",
     .afterCreated = "none"},
    {.method = "postSubjectiveTestAnswer",
     .verb = "POST",
     .path = "post/postsubjectivetest",
     .carrier = Carrier::json,
     .params = json(R"({"test_id":"8","userid":"41","qna_responses":[{"question_id":"1","answer":"x"}],)"
                    R"("response_text":"No remarks"})"),
     .reply = json(R"({"status":200,"message":"Submitted Successfully","data":"57"})"),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         // The reply holds `data` as the text "57" and the model gives it as a number. A 201 is
         // accepted like a 200, so both outcomes read the same.
         const PostSubjectiveTestResponse reply = co_await kApi.postSubjectiveTestAnswer(std::move(params));
         co_return reply.message + u' ' + QString::number(reply.data);
     },
     .expected = "Submitted Successfully 57",
     .afterCreated = "Submitted Successfully 57"},
});

} // namespace

TEST_F(CommerceTest, QuizEndpointsSendTheirRowsAndReadTheirReplies)
{
    // With the default setting, 201 replies reuse each row's own body and the Authorization header
    // is not compared.
    expectRows(server, kQuizRows);
}

TEST_F(CommerceTest, AnOmrTestAtItsAttemptLimitAnswers404)
{
    const tk::Json queries = json(R"({"test_id":"5","user_id":"41"})");
    // A 404 is an answer here, not an error: the method gives false and throws nothing.
    server.on("GET", "/api/test_omr/check_test_attempts", FakeReply::json(json(R"({"status":404})"), 404));
    EXPECT_FALSE(ts::runTask(kApi.checkOMRTestAttempts(queries)));

    // A 500 does throw, and the error shows the body's `message`. The try block stands in for
    // EXPECT_THROW so that this text can be compared.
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
    // Without a signed-in user there would be no token to hold back, and the check on
    // Authorization would prove nothing.
    signIn(QStringLiteral("token-1"), QStringLiteral("41"));
    server.on("GET", "/api/files/omr-5.json", FakeReply::json(tk::Json::array()));

    const TestOmrSolutionModel key = ts::runTask(kApi.getOmrSolutionFromUrl(solutionUrl()));

    // An empty file gives a list with no entries, which is not the same as no list. ASSERT stops
    // the test before the next line would dereference a missing one.
    ASSERT_TRUE(key.data.has_value());
    EXPECT_TRUE(key.data->isEmpty());
    const ts::RecordedRequest request = server.requests().front();
    EXPECT_TRUE(request.header("Authorization").isNull());
    // The user's id still goes out, so the request is not stripped of all the API's headers.
    EXPECT_EQ(request.header("User-ID"), QByteArray("41"));
}

TEST_F(CommerceTest, ASubjectiveAttemptIsAskedForInEnglishAndMayBeMissing)
{
    server.on("GET", "/api/get/getsubjectivetestattempt", FakeReply::empty(200));
    const tk::Json queries = json(R"({"userid":"41","test_id":"8"})");

    // An empty body gives no response at all, while the null `result` further down gives a
    // response whose result is missing. A caller therefore has two levels to check.
    EXPECT_FALSE(ts::runTask(kApi.getSubjectiveTestAttempt(queries)).has_value());
    EXPECT_EQ(server.requests().front().header("language"), QByteArray("en"));

    server.on("GET", "/api/get/getsubjectivetestattempt", FakeReply::json(json(R"({"result":null})")));
    EXPECT_FALSE(ts::runTask(kApi.getSubjectiveTestAttempt(queries))->result.has_value());
}

TEST_F(CommerceTest, ASubmissionAnsweredWithoutABodyFailsToRead)
{
    server.on("POST", "/api/post/postsubjectivetest", FakeReply::empty(401));
    // The 401 does not raise an error of its own: the expired session is reported once, and the
    // call then fails because the empty body cannot be read as JSON.
    EXPECT_THROW((void)ts::runTask(kApi.postSubjectiveTestAnswer(tk::Json::object())), tk::FormatError);
    EXPECT_EQ(sessionExpiredCalls, 1);
}
