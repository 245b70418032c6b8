#include "app/api/network_helper.h"

#include "app/api/custom_network_exception.h"
#include "app/api/endpoint.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/models/tests/rank_data.h"
#include "app/models/tests/test_answer_paper.h"
#include "app/models/tests/test_question_paper_response.h"
#include "app/models/tests/test_question_solution.h"
#include "app/models/tests/test_result_model.h"
#include "app/models/tests/test_result_rank_response.h"
#include "app/models/tests/test_result_response.h"
#include "app/models/tests/test_solution_response.h"
#include "app/models/tests/top_scorers_model.h"
#include "toolkit/json/strict_reader.h"

namespace {

const Endpoint kGetTestResult{.label = QStringLiteral("getTestResult"),
                              .path = QStringLiteral("Test_Series/test_attempt_with_urls")};
const Endpoint kGetUserTestRank{.label = QStringLiteral("getUserTestRank"),
                                .path = QStringLiteral("get/get_test_rankv2")};
const Endpoint kGetTopTestScorers{.label = QStringLiteral("getTopTestScorers"),
                                  .path = QStringLiteral("get/get_top_test_scorers"),
                                  .errorText = Endpoint::ErrorText::WholeBody};
const Endpoint kGetTestAnalysisUrl{.label = QStringLiteral("getTestResultAnalysisJson"),
                                   .path = QStringLiteral("Test_Series/get_test_analysis_url"),
                                   .errorText = Endpoint::ErrorText::BodyMessage};
const Endpoint kGetSavedQuestion{.label = QStringLiteral("getSavedQuestion"),
                                 .path = QStringLiteral("Test_Series/getSavedQuestions")};

// A file on the storage host, whose address the server gave; the user's
// credentials stay out of it.
Endpoint storedFile(QString label, QString url)
{
    return {
        .label = std::move(label), .kind = RequestType::GET_RAW, .path = std::move(url), .disableAuthorization = true};
}

} // namespace

QCoro::Task<TestResultResponseData> NetworkHelper::getTestResult(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetTestResult, std::move(queries));
    co_return endpoint_result::modelFromBody<TestResultResponse>(body).data;
}

QCoro::Task<TestAnswerPaper> NetworkHelper::getTestAnswerUrl(QString url) const
{
    Endpoint download = storedFile(QStringLiteral("getTestAnswerUrl"), std::move(url));
    const tk::Json body = co_await callEndpoint(std::move(download));
    // A storage host may label the file as plain text.
    if (body.is_string())
        co_return TestAnswerPaper::fromRawJson(body.get<QString>());
    co_return TestAnswerPaper::fromJson(body);
}

QCoro::Task<QList<TestQuestionSolution>> NetworkHelper::getTestSolutions(QString url) const
{
    Endpoint download = storedFile(QStringLiteral("getTestSolution"), std::move(url));
    const tk::Json body = co_await callEndpoint(std::move(download));
    co_return TestSolutionResponse::fromJson(body).solutions;
}

QCoro::Task<RankData> NetworkHelper::getUserTestRank(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetUserTestRank, std::move(queries));
    co_return endpoint_result::modelFromBody<TestResultRankResponse>(body).data;
}

QCoro::Task<QList<TopScorersModel>> NetworkHelper::getTopTestScorers(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetTopTestScorers, std::move(queries));
    co_return endpoint_result::listFromData<TopScorersModel>(body);
}

QCoro::Task<std::optional<TestResultModel>> NetworkHelper::getTestResultAnalysis(tk::Json queries) const
{
    const tk::Json reply = co_await callEndpoint(kGetTestAnalysisUrl, std::move(queries));
    const QString url = tk::StrictReader(endpoint_result::objectBody(reply)).text("data");
    if (UIHelper::isStringNOE(url))
        co_return std::nullopt;
    // The analysis lives with the platform, so the download keeps every header.
    Endpoint download{.label = QStringLiteral("_getTestResultData"), .kind = RequestType::GET_RAW, .path = url};
    const tk::Json analysis = co_await callEndpoint(std::move(download));
    co_return TestResultModel::fromJson(endpoint_result::objectBody(analysis));
}

QCoro::Task<QList<TestQuestionPaperResponse>> NetworkHelper::getSavedQuestion() const
{
    tk::Json body;
    try {
        body = co_await callEndpoint(kGetSavedQuestion);
    } catch (const FetchDataException&) {
        throw FetchDataException();
    }
    co_return endpoint_result::listFromData<TestQuestionPaperResponse>(body);
}
