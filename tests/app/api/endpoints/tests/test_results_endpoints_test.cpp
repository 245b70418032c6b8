/*
 * Runs the result endpoints of NetworkHelper against a local server that answers with prepared
 * replies. Most endpoints are rows of one table, where a small coroutine calls the method and
 * boils its typed result down to a text that can be compared. The separate tests cover what a row
 * cannot show: a call that makes two requests, content types, failures, and the place of an error
 * in a list. The fixture signs a user in first, so a missing Authorization header is a decision of
 * the client and not a lack of a token.
 */
#include "tests/app/api/endpoints/endpoint_table.h"
#include "tests/app/api/endpoints/tests/test_samples.h"

#include "app/models/tests/rank_data.h"
#include "app/models/tests/test_answer_paper.h"
#include "app/models/tests/test_question_paper_response.h"
#include "app/models/tests/test_question_solution.h"
#include "app/models/tests/test_result_model.h"
#include "app/models/tests/test_result_response.h"
#include "app/models/tests/top_scorers_model.h"
#include "toolkit/json/format_error.h"

#include <vector>

namespace {

using samples::json;
using ts::FakeReply;

// The second rankPredictor entry has null marks on purpose: it must still be read and counted. The
// values mix texts and numbers, for instance a topper score of "96" beside an average of 41.5.
tk::Json analysisJson()
{
    return json(R"({"title":"Mock 1","totalAttempts":"120","totalMarks":"100","highestMarks":"96",)"
                R"("marksDistData":{"data":[{"from_marks":"0","to_marks":"10","count":"4"}]},)"
                R"("rankPredictor":[{"marks":"50","rank":40},{"marks":null,"rank":90}],)"
                R"("compare":{"topper":{"attempt_id":"9","score":"96","accuracy":"98%"},"average":{"score":41.5}}})");
}

// Takes the queries by value because a coroutine keeps its own copy of such parameters across its
// waits, while a reference could outlive what it points to. An absent analysis becomes "none",
// which keeps it apart from an analysis with an empty predictor list.
QCoro::Task<QString> analysisOf(tk::Json queries)
{
    const std::optional<TestResultModel> analysis = co_await NetworkHelper().getTestResultAnalysis(std::move(queries));
    if (!analysis)
        co_return QStringLiteral("none");
    co_return QString::number(analysis->rankPredictor.size()) + u' ' + tk::dartText(analysis->compare.topper.accuracy);
}

class TestResultEndpoints : public ApiTest {
protected:
    void SetUp() override
    {
        // The base set-up comes before the sign-in, which gives the token that the download test
        // later looks for in the Authorization header.
        ApiTest::SetUp();
        signIn(QStringLiteral("tok-1"), QStringLiteral("41"));
    }

    // The address lies at the root of the server and not under /api/, which is why the rows using
    // it expect no Authorization header.
    [[nodiscard]] QString fileUrl(const char* name) const
    {
        return server.url(QStringLiteral("files/") + QLatin1String(name)).toString();
    }
};

TEST_F(TestResultEndpoints, EveryRowSendsItsRequestAndReadsItsReply)
{
    // The query expected from calls that send no parameters. The two file downloads use their url
    // parameter as the address itself, so it must not turn up in the request as well.
    const tk::Json emptyQuery = tk::Json::object();
    // Kept in a variable because its row needs it twice, as the reply and as text in afterCreated.
    const tk::Json topScorers = json(R"({"status":200,"data":[{"name":"Asha","photo":null,"marks":88,"rank":"1"}]})");
    // Paths such as get/get_test_rankv2 are relative to the API root; the two file paths begin
    // with a slash because they lie outside it.
    const std::vector<EndpointRow> rows = {
        {.method = "getTestResult",
         .verb = "GET",
         .path = "Test_Series/test_attempt_with_urls",
         .carrier = Carrier::query,
         .params = json(R"({"user_id":"41","test_id":"t1"})"),
         .reply =
             tk::Json{
                 {"status", 200},
                 {"msg", ""},
                 {"data",
                  {{"test_attempt", samples::resultAttemptJson()}, {"questions", "https://q"}, {"questions2", ""}}},
                 {"message", ""}},
         .call = [](tk::Json params) -> QCoro::Task<QString> {
             // These lambdas are coroutines and capture nothing: captures would live in the lambda
             // object, which may be gone when the coroutine resumes, whereas a by-value parameter
             // is kept in the coroutine's own frame.
             const TestResultResponseData result = co_await NetworkHelper().getTestResult(std::move(params));
             co_return result.testAttempt.answerUrl + u' ' + result.questions;
         },
         .expected = "https://files.example/a.json https://q"},
        {.method = "getTestAnswerUrl",
         .verb = "GET",
         .path = "/files/answer.json",
         .carrier = Carrier::query,
         .params = {{"url", fileUrl("answer.json")}},
         .reply = samples::answerPaperJson(),
         .call = [](tk::Json params) -> QCoro::Task<QString> {
             const TestAnswerPaper paper = co_await NetworkHelper().getTestAnswerUrl(params["url"].get<QString>());
             // The sample gives state as the text "2", and the model must hold it as a number. The
             // calls to front() rely on the sample having one section with one question.
             co_return paper.id + u' ' + QString::number(paper.testSections.front().questions.front().state);
         },
         .expected = "t1 2",
         .sent = emptyQuery,
         .sendsAuthorization = false},
        {.method = "getTestSolutions",
         .verb = "GET",
         .path = "/files/paper.json",
         .carrier = Carrier::query,
         .params = {{"url", fileUrl("paper.json")}},
         .reply = tk::Json::array({samples::questionJson()}),
         .call = [](tk::Json params) -> QCoro::Task<QString> {
             const QList<TestQuestionSolution> solutions =
                 co_await NetworkHelper().getTestSolutions(params["url"].get<QString>());
             // For these one-element lists firstOf puts a 1 before the value, so "1 1" ends with
             // the question's answer, "1".
             co_return firstOf(solutions, [](const TestQuestionSolution& one) { return one.answer.value(); });
         },
         .expected = "1 1",
         .sent = emptyQuery,
         .sendsAuthorization = false},
        {.method = "getUserTestRank",
         .verb = "GET",
         .path = "get/get_test_rankv2",
         .carrier = Carrier::query,
         .params = json(R"({"test_id":"t1","user_id":"41","marks":"12.0","test_series_id":"7"})"),
         .reply = json(
             R"({"status":200,"message":200,"data":{"rank":3,"total":"120","percentile":"97.5"},"highestMarks":"96"})"),
         .call = [](tk::Json params) -> QCoro::Task<QString> {
             // The reply has rank as a number and total as a text; dartText brings both to text,
             // so 3 and "120" give "3/120".
             const RankData rank = co_await NetworkHelper().getUserTestRank(std::move(params));
             co_return tk::dartText(rank.rank) + u'/' + tk::dartText(rank.total);
         },
         .expected = "3/120"},
        {.method = "getTopTestScorers",
         .verb = "GET",
         .path = "get/get_top_test_scorers",
         .carrier = Carrier::query,
         .params = json(R"({"test_id":"t1"})"),
         .reply = topScorers,
         .call = [](tk::Json params) -> QCoro::Task<QString> {
             const QList<TopScorersModel> scorers = co_await NetworkHelper().getTopTestScorers(std::move(params));
             co_return firstOf(scorers, [](const TopScorersModel& one) { return one.name; });
         },
         .expected = "1 Asha",
         .afterCreated = QStringLiteral(" ") + tk::dartText(topScorers)},
        {.method = "getTestResultAnalysis without an analysis",
         .verb = "GET",
         .path = "Test_Series/get_test_analysis_url",
         .carrier = Carrier::query,
         .params = json(R"({"test_id":"t1"})"),
         .reply = json(R"({"status":200,"data":"","message":"Not ready"})"),
         .call = analysisOf,
         .expected = "none",
         .afterCreated = " Not ready"},
        {.method = "getSavedQuestion",
         .verb = "GET",
         .path = "Test_Series/getSavedQuestions",
         .carrier = Carrier::query,
         .params = {},
         .reply = tk::Json{{"status", 200}, {"data", tk::Json::array({samples::questionJson()})}},
         .call = [](tk::Json) -> QCoro::Task<QString> {
             const QList<TestQuestionPaperResponse> saved = co_await NetworkHelper().getSavedQuestion();
             co_return firstOf(saved, [](const TestQuestionPaperResponse& one) { return one.id; });
         },
         .expected = "1 q1",
         .sent = emptyQuery},
    };
    expectRows(server, rows, {.signedIn = true});
}

TEST_F(TestResultEndpoints, TheAnalysisIsDownloadedFromTheAddressTheServerGives)
{
    // This address is below the API root, unlike those from fileUrl, so the download counts as a
    // request to the app's own server.
    const QString analysisUrl = apiRoot() + QStringLiteral("files/analysis.json");
    server.on("GET", "/api/Test_Series/get_test_analysis_url",
              FakeReply::json({{"status", 200}, {"data", analysisUrl}, {"message", "ok"}}));
    server.on("GET", "/api/files/analysis.json", FakeReply::json(analysisJson()));
    // The 2 counts both predictor entries, the one with null marks included, and 98% is the
    // topper's accuracy.
    EXPECT_EQ(ts::runTask(analysisOf(json(R"({"test_id":"t1"})"))), QStringLiteral("2 98%"));
    const QList<ts::RecordedRequest> download = server.requestsTo(u"/api/files/analysis.json");
    ASSERT_EQ(download.size(), 1);
    // The analysis lives with the platform and is fetched with every header.
    EXPECT_EQ(download.front().header("Authorization"), "tok-1");

    // Registering the same path again replaces the earlier reply. The body is the readable
    // analysis from before, so the 201 alone turns the result into an error text.
    server.on("GET", "/api/files/analysis.json", FakeReply::json(analysisJson(), 201));
    EXPECT_EQ(outcomeOf({.params = json(R"({"test_id":"t1"})"), .call = analysisOf}), QStringLiteral(" Created"));
    // A document that lacks the other fields is an error, not "none"; that outcome belongs to a
    // reply without an address.
    server.on("GET", "/api/files/analysis.json", FakeReply::json(json(R"({"title":"Mock 1"})")));
    EXPECT_THROW((void)ts::runTask(analysisOf(json(R"({"test_id":"t1"})"))), tk::FormatError);
}

TEST_F(TestResultEndpoints, AnAnswerFileLabelledAsTextGivesTheSamePaper)
{
    const QString url = fileUrl("answer.json");
    server.on("GET", "/files/answer.json", FakeReply::json(samples::answerPaperJson()));
    const TestAnswerPaper labelledJson = ts::runTask(NetworkHelper().getTestAnswerUrl(url));
    // The body is the same JSON under a text content type, so it reaches the method as a string
    // that still has to be parsed.
    server.on("GET", "/files/answer.json", FakeReply::text(tk::dumpJson(samples::answerPaperJson())));
    EXPECT_EQ(ts::runTask(NetworkHelper().getTestAnswerUrl(url)), labelledJson);
    // A page in the file's place is no answer.
    server.on("GET", "/files/answer.json", FakeReply::text("<html>"));
    EXPECT_THROW((void)ts::runTask(NetworkHelper().getTestAnswerUrl(url)), FetchDataException);
}

TEST_F(TestResultEndpoints, SavedQuestionFailuresKeepNoReply)
{
    server.on("GET", "/api/Test_Series/getSavedQuestions", FakeReply::json(json(R"({"message":"down"})"), 500));
    try {
        (void)ts::runTask(NetworkHelper().getSavedQuestion());
        ADD_FAILURE() << "no exception";
    } catch (const FetchDataException& error) {
        // The server's own "down" must not show up here; the caller gets the fixed text.
        EXPECT_EQ(error.toString(), QStringLiteral("Some error occured"));
    }
    // An empty list with status 200 is a success and must not be taken for a failure.
    server.on("GET", "/api/Test_Series/getSavedQuestions", FakeReply::json(json(R"({"status":200,"data":[]})")));
    EXPECT_TRUE(ts::runTask(NetworkHelper().getSavedQuestion()).isEmpty());
}

TEST_F(TestResultEndpoints, OneBadSolutionFailsTheWholeFile)
{
    tk::Json file = tk::Json::array({samples::questionJson(), samples::questionJson()});
    // The sample has the text "2" here; a number is refused. Only the second entry is changed, so
    // the first one stays readable and would be returned if bad entries were skipped.
    file[1]["positive_marks"] = 2;
    server.on("GET", "/files/paper.json", FakeReply::json(file));
    try {
        (void)ts::runTask(NetworkHelper().getTestSolutions(fileUrl("paper.json")));
        ADD_FAILURE() << "no exception";
    } catch (const tk::FormatError& error) {
        // The path counts from zero, so [1] is the second question.
        EXPECT_EQ(error.path(), "[1].positive_marks");
    }
}

} // namespace
