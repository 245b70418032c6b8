/*
 * Runs the three kinds of test: OMR sheets, quizzes and subjective papers. Most methods await
 * callEndpoint and convert the body to a model, while the calls that start, repeat or end an OMR
 * attempt return true unless an exception is thrown. Two subjective-test methods use sendEndpoint
 * instead, because they work from the response object and not just its body. No attempt state is
 * held here and no order is enforced, so the caller must check for a free attempt before starting
 * one and end it afterwards.
 */
#include "app/api/network_helper.h"

#include "app/api/custom_network_exception.h"
#include "app/api/endpoint.h"
#include "app/models/quizzes/post_subjective_test_response.h"
#include "app/models/quizzes/quiz_questions_response.h"
#include "app/models/quizzes/quiz_rank_response.h"
#include "app/models/quizzes/quiz_series_response_model.h"
#include "app/models/quizzes/quiz_titles_response.h"
#include "app/models/quizzes/subjective_test_attempt_response.h"
#include "app/models/quizzes/test_omr_solution_model.h"
#include "app/models/tests/test_pdf_data.h"

namespace {

const Endpoint kGetOmrTestById{.label = QStringLiteral("getOmrTestById"), .path = QStringLiteral("get/test_pdf_by_id")};
// The calls about an attempt and the answer-key download set errorText to WholeBody; the record
// lookup above keeps the default. Keep the setting when adding a call of this family, so that
// their errors read alike.
const Endpoint kCheckOMRTestAttempts{.label = QStringLiteral("checkOMRTestAttempts"),
                                     .path = QStringLiteral("test_omr/check_test_attempts"),
                                     .errorText = Endpoint::ErrorText::WholeBody};
const Endpoint kStartOmrTest{.label = QStringLiteral("startOmrTest"),
                             .kind = RequestType::POST_RAW,
                             .path = QStringLiteral("test_omr/start_test"),
                             .errorText = Endpoint::ErrorText::WholeBody};
const Endpoint kReattemptOmrTest{.label = QStringLiteral("reattemptOmrTest"),
                                 .kind = RequestType::POST_RAW,
                                 .path = QStringLiteral("test_omr/reattempt_test"),
                                 .errorText = Endpoint::ErrorText::WholeBody};
// The answer-key file lies wherever the test record's "solution_url" says;
// the path is that URL.
const Endpoint kGetOmrSolutionFromUrl{.label = QStringLiteral("getOmrSolutionFromUrl"),
                                      .kind = RequestType::GET_RAW,
                                      .errorText = Endpoint::ErrorText::WholeBody,
                                      .disableAuthorization = true};
const Endpoint kEndOmrTest{.label = QStringLiteral("endOmrTest"),
                           .kind = RequestType::POST_RAW,
                           .path = QStringLiteral("test_omr/end_test_attemptv4"),
                           .errorText = Endpoint::ErrorText::WholeBody};
// The path is also used for the current-affairs quiz list, which reads the same response type.
const Endpoint kGetQuizTitles{.label = QStringLiteral("getQuizTitles"), .path = QStringLiteral("get/quiztitles")};
const Endpoint kGetQuizQuestions{.label = QStringLiteral("getQuizQuestions"),
                                 .path = QStringLiteral("get/quizquestion")};
const Endpoint kGetQuizRank{.label = QStringLiteral("getQuizRank"), .path = QStringLiteral("get/get_quiz_rank")};
const Endpoint kGetQuizSeries{.label = QStringLiteral("getQuizSeriesApi"),
                              .path = QStringLiteral("get/quiz_test_series")};
const Endpoint kGetTestSubjectiveById{.label = QStringLiteral("getTestSubjectiveById"),
                                      .path = QStringLiteral("get/test_subjective_by_id")};
// JsonOrNothing belongs with getSubjectiveTestAttempt, which treats a missing body as a normal
// result. The language header is fixed to "en" and does not depend on the queries.
const Endpoint kGetSubjectiveTestAttempt{.label = QStringLiteral("getSubjectiveTestAttempt"),
                                         .path = QStringLiteral("get/getsubjectivetestattempt"),
                                         .answer = Endpoint::Answer::JsonOrNothing,
                                         .extraHeaders = {{"language", "en"}}};
const Endpoint kPostSubjectiveTestAnswer{.label = QStringLiteral("postSubjectiveTestAnswer"),
                                         .kind = RequestType::POST_RAW,
                                         .path = QStringLiteral("post/postsubjectivetest")};

} // namespace

// Yields the same record type as getTestSubjectiveById, so a change to TestPDFData touches OMR and
// subjective tests alike.
QCoro::Task<TestPDFData> NetworkHelper::getOmrTestById(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetOmrTestById, std::move(queries));
    co_return endpoint_result::modelFromData<TestPDFData>(body);
}

QCoro::Task<bool> NetworkHelper::checkOMRTestAttempts(tk::Json queries) const
{
    // There are three outcomes: a normal reply gives true, a 404 gives false, and anything else
    // stays an exception. The reply body is not read, since the status alone decides.
    try {
        (void)co_await callEndpoint(kCheckOMRTestAttempts, std::move(queries));
    } catch (const FetchDataException& error) {
        // The server refuses another attempt with 404.
        if (error.response() && error.response()->statusCode == 404) {
            co_return false;
        }
        // A server error such as 500, or an error without a response, must not be taken for a
        // refused attempt, so it is passed on instead of becoming false.
        throw;
    }
    co_return true;
}

// Does not consult checkOMRTestAttempts; the caller does that first. The value is always true on
// return, so a failure has to be caught as an exception.
QCoro::Task<bool> NetworkHelper::startOmrTest(tk::Json body) const
{
    (void)co_await callEndpoint(kStartOmrTest, std::move(body));
    co_return true;
}

QCoro::Task<bool> NetworkHelper::reattemptOmrTest(tk::Json body) const
{
    (void)co_await callEndpoint(kReattemptOmrTest, std::move(body));
    co_return true;
}

QCoro::Task<TestOmrSolutionModel> NetworkHelper::getOmrSolutionFromUrl(QString url) const
{
    // Works on a copy because the constant is shared and has no path; writing the URL into the
    // constant would carry it over to later downloads.
    Endpoint download = kGetOmrSolutionFromUrl;
    download.path = std::move(url);
    tk::Json solutions = tk::Json::object();
    // The downloaded file becomes the "data" member that the model is built from: a file holding
    // [1, 2] is passed on as {"data": [1, 2]}. The right side is evaluated first, so if the
    // download throws, no model is built.
    solutions["data"] = co_await callEndpoint(std::move(download));
    co_return TestOmrSolutionModel::fromJson(solutions);
}

// The reply is dropped, so any result the server sends with it is not available to the caller.
QCoro::Task<bool> NetworkHelper::endOmrTest(tk::Json body) const
{
    (void)co_await callEndpoint(kEndOmrTest, std::move(body));
    co_return true;
}

QCoro::Task<QList<QuizTitlesData>> NetworkHelper::getQuizTitles(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetQuizTitles, std::move(queries));
    co_return endpoint_result::modelFromBody<QuizTitlesResponse>(body).data;
}

QCoro::Task<QList<QuizQuestionsData>> NetworkHelper::getQuizQuestions(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetQuizQuestions, std::move(queries));
    co_return endpoint_result::modelFromBody<QuizQuestionsResponse>(body).data;
}

// Here data is one rank record, not a list as in the two methods above.
QCoro::Task<QuizRankData> NetworkHelper::getQuizRank(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetQuizRank, std::move(queries));
    co_return endpoint_result::modelFromBody<QuizRankResponse>(body).data;
}

// The optional is passed on as it is, so callers must handle nullopt as well as an empty list.
QCoro::Task<std::optional<QList<TestSeriesData>>> NetworkHelper::getQuizSeries(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetQuizSeries, std::move(queries));
    co_return endpoint_result::modelFromBody<QuizSeriesResponseModel>(body).data;
}

QCoro::Task<TestPDFData> NetworkHelper::getTestSubjectiveById(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetTestSubjectiveById, std::move(queries));
    co_return endpoint_result::modelFromData<TestPDFData>(body);
}

QCoro::Task<std::optional<SubjectiveTestAttemptResponse>>
NetworkHelper::getSubjectiveTestAttempt(tk::Json queries) const
{
    const ApiResponse response = co_await sendEndpoint(kGetSubjectiveTestAttempt, std::move(queries));
    // Both tests are needed: a 200 may come without a body, and a body may come with another
    // status. Only exactly 200 counts, so even a 201 gives nullopt. Testing first also keeps an
    // absent body away from the model conversion.
    if (response.statusCode != 200 || !endpoint_result::hasBody(response.data)) {
        co_return std::nullopt;
    }
    co_return endpoint_result::modelFromBody<SubjectiveTestAttemptResponse>(response.data);
}

QCoro::Task<PostSubjectiveTestResponse> NetworkHelper::postSubjectiveTestAnswer(tk::Json body) const
{
    // Any 2xx answer is read; the caller judges it by its message.
    const ApiResponse response = co_await sendEndpoint(kPostSubjectiveTestAnswer, std::move(body));
    // Unlike getSubjectiveTestAttempt, this does not test the status or the presence of a body, so
    // a returned model is not proof that the answer was accepted.
    co_return endpoint_result::modelFromBody<PostSubjectiveTestResponse>(response.data);
}
