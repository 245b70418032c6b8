#include "app/helpers/computed_test_result.h"

#include "app/api/network_helper.h"
#include "app/storage/local_repo.h"
#include "toolkit/json/json.h"
#include "toolkit/text/dart_text.h"

#include <stdexcept>
#include <utility>

QCoro::Task<ComputedTestResult> ComputedTestResult::load(Request request)
{
    const NetworkHelper api;
    const bool fromTestMaker = request.test.fromTestMaker;
    if (fromTestMaker && !request.answerPaper)
        throw std::invalid_argument("a test-maker result needs the submitted paper");

    QList<TestQuestionPaperResponse> questions;
    QList<TestQuestionPaperResponse> translatedQuestions;
    if (fromTestMaker) {
        questions = TestHelper::getTestMakerQuestionsFromAnswerPaper(*request.answerPaper);
    } else {
        const TestResultResponseData& data = request.data.value();
        questions = co_await api.getQuestionPaper(data.questions);
        if (!data.questions2.trimmed().isEmpty())
            translatedQuestions = co_await api.getQuestionPaper(data.questions2);
    }
    TestAnswerPaper paper;
    if (request.answerPaper)
        paper = *request.answerPaper;
    else
        paper = co_await api.getTestAnswerUrl(request.data->testAttempt.answerUrl);

    ComputedTestResult computed;
    computed.overview = computed.result.prepareTestData(request.partialMarking, paper, questions, translatedQuestions);

    if (fromTestMaker) {
        computed.solutions = TestHelper::getTestMakerSolutionsFromAnswerPaper(*request.answerPaper);
        co_return computed;
    }
    computed.solutions = co_await api.getTestSolutions(request.questionsUrl);
    if (!request.translationQuestionsUrl.trimmed().isEmpty())
        computed.translationSolutions = co_await api.getTestSolutions(request.translationQuestionsUrl);
    // Built member by member: GCC's coroutines reject a braced JSON here.
    tk::Json rankQuery = tk::Json::object();
    rankQuery["test_id"] = request.testId;
    rankQuery["user_id"] = LocalRepo().getUserId();
    rankQuery["marks"] = tk::dartText(computed.overview.score);
    rankQuery["test_series_id"] = paper.testSeriesId;
    computed.rank = co_await api.getUserTestRank(std::move(rankQuery));
    if (request.topScorersEnabled) {
        tk::Json scorersQuery = tk::Json::object();
        scorersQuery["test_id"] = request.testId;
        computed.topScorers = co_await api.getTopTestScorers(std::move(scorersQuery));
    }
    co_return computed;
}
