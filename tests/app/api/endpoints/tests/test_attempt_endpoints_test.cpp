/*
 * The tests cover the calls made around taking a test: terms, attempt check, question paper,
 * sections, finishing, reporting, saving a question and the test maker. One table test sends every
 * row through expectRows. The remaining tests put replies on the fake server themselves, for cases
 * that need several replies to one call, an exception's details or a changed base address. All of
 * them run with a user signed in by the fixture.
 */
#include "tests/app/api/endpoints/endpoint_table.h"
#include "tests/app/api/endpoints/tests/test_samples.h"

#include "app/models/tests/section_details.h"
#include "app/models/tests/test_attempt.h"
#include "app/models/tests/test_maker_generate_questions_response.h"
#include "app/models/tests/test_maker_section_response.h"
#include "app/models/tests/test_maker_test_series_response.h"
#include "app/models/tests/test_question_paper_response.h"
#include "app/models/tests/test_term.h"
#include "toolkit/json/format_error.h"

#include <vector>

namespace {

using samples::json;
using ts::FakeReply;

// Shared by the table row and the toggle test below. The question id is passed apart from the body
// and is fixed to "q1", so a reply counts only through the `q1` entry of its `data`.
QCoro::Task<QString> toggle(tk::Json body)
{
    co_return tk::dartText(co_await NetworkHelper().toggleQuestion(std::move(body), QStringLiteral("q1")));
}

class TestAttemptEndpoints : public ApiTest {
protected:
    // The base set-up runs first, so the sign-in acts on a prepared fixture. The user id "41" is
    // the one the rows send as `user_id`.
    void SetUp() override
    {
        ApiTest::SetUp();
        signIn(QStringLiteral("tok-1"), QStringLiteral("41"));
    }

    // Builds the full address of a file on the fake server, wrapped as {"url": address} because a
    // row's `call` receives nothing but a JSON value. The address is known only once the server
    // exists, so this has to be called from inside a test.
    [[nodiscard]] tk::Json fileUrl(const char* name) const
    {
        return {{"url", server.url(QStringLiteral("files/") + QLatin1String(name)).toString()}};
    }
};

TEST_F(TestAttemptEndpoints, EveryRowSendsItsRequestAndReadsItsReply)
{
    // A null `sent` means that the request carries `params` itself. A row that expects no query at
    // all must therefore say so with an empty object.
    const tk::Json emptyQuery = tk::Json::object();
    // The rows are built inside the test, not as a constant of the file, because one of them needs
    // `fileUrl` and with it the running server.
    const std::vector<EndpointRow> rows = {
        {.method = "getTestTerms",
         .verb = "GET",
         .path = "get/get_test_termsV2",
         .carrier = Carrier::query,
         .params = json(R"({"testtitleid":"t1"})"),
         .reply = json(R"({"status":1,"msg":"ok","data":{"id":"1","test_id":"t1","terms":"<p>Rules</p>",)"
                       R"("terms_url":"https://x.example/terms"}})"),
         .call = [](tk::Json params) -> QCoro::Task<QString> {
             co_return (co_await NetworkHelper().getTestTerms(std::move(params))).data.termsUrl;
         },
         .expected = "https://x.example/terms"},
        {.method = "checkTestAttempts",
         .verb = "GET",
         .path = "Test_Series/check_test_attempts",
         .carrier = Carrier::query,
         .params = json(R"({"test_id":"t1","user_id":"41"})"),
         .reply = json(R"({"status":200})"),
         .call = [](tk::Json params) -> QCoro::Task<QString> {
             // The body {"status":200} carries no verdict of its own, yet the result is true. With
             // a 201 the same body ends up in the error text instead. The 404 case has its own
             // test below.
             co_return tk::dartText(co_await NetworkHelper().checkTestAttempts(std::move(params)));
         },
         .expected = "true",
         .afterCreated = " {status: 200}"},
        {.method = "getQuestionPaper",
         .verb = "GET",
         .path = "/files/paper.json",
         .carrier = Carrier::query,
         .params = fileUrl("paper.json"),
         .reply = tk::Json::array({samples::questionJson()}),
         .call = [](tk::Json params) -> QCoro::Task<QString> {
             // The method takes an address and not a parameter map, so the lambda unpacks `url`
             // again. The row expects an empty query and no Authorization header, although a user
             // is signed in.
             const QList<TestQuestionPaperResponse> questions =
                 co_await NetworkHelper().getQuestionPaper(params["url"].get<QString>());
             // "1 4" means one question whose `option1` is "4".
             co_return firstOf(questions, [](const TestQuestionPaperResponse& one) { return one.option1; });
         },
         .expected = "1 4",
         .sent = emptyQuery,
         .sendsAuthorization = false},
        {.method = "getTestSectionList",
         .verb = "GET",
         .path = "Test_Series/test_section",
         .carrier = Carrier::query,
         .params = json(R"({"test_title_id":"t1"})"),
         .reply =
             tk::Json{
                 {"status", 200}, {"msg", ""}, {"data", tk::Json::array({samples::sectionJson()})}, {"message", ""}},
         .call = [](tk::Json params) -> QCoro::Task<QString> {
             const QList<SectionDetails> sections = co_await NetworkHelper().getTestSectionList(std::move(params));
             co_return firstOf(sections, [](const SectionDetails& one) { return one.sectionTitle; });
         },
         .expected = "1 Quant"},
        {.method = "getEndTestAttemptResponse",
         .verb = "POST",
         .path = "Test_Series/end_test_attemptv4",
         .carrier = Carrier::json,
         .params = json(R"({"id":"t1","answer":"https://files.example/a.json","time_remaining":"12","marks":"12.0",)"
                        R"("additional_attributes":{"district":"Pune","category":"GEN","gender":"F"}})"),
         .reply =
             tk::Json{
                 {"status", 200}, {"msg", ""}, {"data", {{"test_attempt", samples::attemptJson()}}}, {"message", ""}},
         .call = [](tk::Json body) -> QCoro::Task<QString> {
             // The attempt sits one level down, under `data.test_attempt`. Qt's ISO form adds a Z
             // to a UTC time, so the expected text without one also fixes that `startedOn` is read
             // as a local time.
             const TestAttempt attempt = co_await NetworkHelper().getEndTestAttemptResponse(std::move(body));
             co_return attempt.id + u' ' + attempt.startedOn.toString(Qt::ISODate);
         },
         .expected = "90 2024-05-01T10:00:00"},
        {.method = "reportQuestion",
         .verb = "POST",
         .path = "Test_Series/report_question",
         .carrier = Carrier::json,
         .params = json(R"({"user_id":"41","test_id":"t1","question_id":"q1","issue":"Wrong answer"})"),
         .reply = json(R"({"status":200})"),
         .call = [](tk::Json body) -> QCoro::Task<QString> {
             // A 201 makes this call return false, where checkTestAttempts ends with an error for
             // the same body.
             co_return tk::dartText(co_await NetworkHelper().reportQuestion(std::move(body)));
         },
         .expected = "true",
         .afterCreated = "false"},
        {.method = "toggleQuestion",
         .verb = "POST",
         .path = "Test_Series/toggleSaveQuestion",
         .carrier = Carrier::json,
         .params = json(R"({"question_id":"q1","test_series_id":"7","test_id":"t1"})"),
         .reply = json(R"({"status":200,"data":{"q1":"1"}})"),
         .call = toggle,
         .expected = "true"},
        {.method = "getTestMakerTestSeries",
         .verb = "GET",
         .path = "Test_maker/get_test_series",
         .carrier = Carrier::query,
         .params = {},
         .reply = json(R"({"status":200,"msg":"","data":[{"id":"7","name":"SSC","logo":""}],"message":""})"),
         .call = [](tk::Json) -> QCoro::Task<QString> {
             // The method has no parameters, but the lambda must still accept the JSON argument to
             // fit the type of `call`.
             const TestMakerTestSeriesResponse series = co_await NetworkHelper().getTestMakerTestSeries();
             co_return firstOf(series.data, [](const TestMakerTestSeriesData& one) { return one.name; });
         },
         .expected = "1 SSC",
         .sent = emptyQuery},
        {.method = "getTestMakerSections",
         .verb = "GET",
         .path = "Test_maker/test_section",
         .carrier = Carrier::query,
         .params = json(R"({"test_series_id":"7,8","start":"0"})"),
         .reply = json(R"({"status":200,"msg":"","data":[{"section_id":"3","section_image_link":"",)"
                       R"("section_title":"Algebra","max_questions":"40"}],"message":""})"),
         .call = [](tk::Json params) -> QCoro::Task<QString> {
             // Several series travel as one comma-separated text, "7,8", and must reach the query
             // unsplit.
             const TestMakerSectionResponse sections = co_await NetworkHelper().getTestMakerSections(std::move(params));
             co_return firstOf(sections.data, [](const TestMakerSectionData& one) { return one.maxQuestions; });
         },
         .expected = "1 40"},
        {.method = "generateTestMakerQuestions",
         .verb = "POST",
         .path = "Test_maker/generate_questions",
         .carrier = Carrier::json,
         .params = json(R"({"test_series_id":"7","test_sections":[{"section_id":"3","number_of_questions":"5"}],)"
                        R"("total_time":"30"})"),
         .reply = tk::Json{{"status", 200},
                           {"msg", ""},
                           {"data",
                            {{"questions", tk::Json::array({samples::questionJson()})},
                             {"sections", tk::Json::array({samples::sectionJson()})}}},
                           {"message", "Generated"}},
         .call = [](tk::Json body) -> QCoro::Task<QString> {
             // The result joins the reply's message with the length of its question list:
             // "Generated" and one question give "Generated 1".
             const TestMakerGenerateQuestionsResponse paper =
                 co_await NetworkHelper().generateTestMakerQuestions(std::move(body));
             co_return paper.message + u' ' + QString::number(paper.data["questions"].size());
         },
         .expected = "Generated 1"},
    };
    expectRows(server, rows, {.signedIn = true});
}

// A 404 is an answer here, not a failure: the call returns false and the server's message is
// dropped. Any change to the error handling has to keep this apart from the 500 case, which must
// still throw.
TEST_F(TestAttemptEndpoints, CheckTestAttemptsReadsA404AsNoAttemptLeft)
{
    const QString route = QStringLiteral("/api/Test_Series/check_test_attempts");
    const tk::Json query = json(R"({"test_id":"t1","user_id":"41"})");
    server.on("GET", route, FakeReply::json(json(R"({"message":"Limit reached"})"), 404));
    EXPECT_FALSE(ts::runTask(NetworkHelper().checkTestAttempts(query)));
    // Registering the same route again replaces the 404 reply for the next call.
    server.on("GET", route, FakeReply::json(json(R"({"message":"Server down"})"), 500));
    // EXPECT_THROW would check only the type. The try block also gives access to the error's text,
    // and ADD_FAILURE catches the case where nothing is thrown.
    try {
        (void)ts::runTask(NetworkHelper().checkTestAttempts(query));
        ADD_FAILURE() << "no exception";
    } catch (const FetchDataException& error) {
        EXPECT_EQ(error.toString(), QStringLiteral("Server down"));
    }
}

TEST_F(TestAttemptEndpoints, ToggleQuestionReadsTheEntryOfTheQuestion)
{
    // The number 1 marks the question as saved, as the text "1" does in the table row. "0", the
    // empty text and 1.0 do not, so the match is on the form of the value and not on its numeric
    // worth. An entry for another question, a missing `data` and a null `data` all give false
    // without an error.
    const struct {
        const char* reply;
        bool saved;
    } cases[] = {
        {R"({"status":200,"data":{"q1":1}})", true},    {R"({"status":200,"data":{"q1":"0"}})", false},
        {R"({"status":200,"data":{"q1":""}})", false},  {R"({"status":200,"data":{"q1":1.0}})", false},
        {R"({"status":200,"data":{"q2":"1"}})", false}, {R"({"status":200})", false},
        {R"({"status":200,"data":null})", false},
    };
    const tk::Json body = json(R"({"question_id":"q1","test_series_id":"7","test_id":"t1"})");
    for (const auto& [reply, saved] : cases) {
        server.on("POST", "/api/Test_Series/toggleSaveQuestion", FakeReply::json(json(reply)));
        // `toggle` returns a text, so the expected bool is turned into one as well. The reply is
        // printed to show which case failed.
        EXPECT_EQ(ts::runTask(toggle(body)), tk::dartText(saved)) << reply;
    }
    // A `data` that is present but is a list, even one naming "q1", is a format error, unlike the
    // missing or null `data` above.
    server.on("POST", "/api/Test_Series/toggleSaveQuestion", FakeReply::json(json(R"({"data":["q1"]})")));
    EXPECT_THROW((void)ts::runTask(toggle(body)), tk::FormatError);
    // The failure keeps no reply, so the server's message is not shown.
    server.on("POST", "/api/Test_Series/toggleSaveQuestion", FakeReply::json(json(R"({"message":"down"})"), 500));
    try {
        (void)ts::runTask(toggle(body));
        ADD_FAILURE() << "no exception";
    } catch (const FetchDataException& error) {
        // checkTestAttempts shows the server's message after a 500. This call ends with the fixed
        // text instead, and both the absent response and that text are part of what is checked.
        EXPECT_FALSE(error.response());
        EXPECT_EQ(error.toString(), QStringLiteral("Some error occured"));
    }
}

// Only the path under /api/ is registered while the base address points to tenant/. The test id
// "t1" can be read back only if the request ignored the changed base address.
TEST_F(TestAttemptEndpoints, TermsComeFromTheAppsOwnRootWhileTheBaseUrlPointsElsewhere)
{
    // The instance is shared, so the change reaches the NetworkHelper created further down.
    FlavorConfig::instance().baseUrl = server.url(QStringLiteral("tenant/")).toString();
    server.on("GET", "/api/get/get_test_termsV2",
              FakeReply::json(json(R"({"status":200,"msg":"","data":{"id":"1","test_id":"t1","terms":"",)"
                                   R"("terms_url":""}})")));
    EXPECT_EQ(ts::runTask(NetworkHelper().getTestTerms(json(R"({"testtitleid":"t1"})"))).data.testId,
              QStringLiteral("t1"));
}

TEST_F(TestAttemptEndpoints, APaperFileMustBeAListOfQuestions)
{
    const QString url = server.url(QStringLiteral("files/paper.json")).toString();
    // The first file is an object where a list is expected. The second is a list, but its question
    // has nothing except an id. Both must throw, so an incomplete question is not passed on with
    // blank fields.
    for (const char* file : {R"({"questions":[]})", R"([{"id":"q1"}])"}) {
        server.on("GET", "/files/paper.json", FakeReply::json(json(file)));
        EXPECT_THROW((void)ts::runTask(NetworkHelper().getQuestionPaper(url)), tk::FormatError) << file;
    }
}

} // namespace
