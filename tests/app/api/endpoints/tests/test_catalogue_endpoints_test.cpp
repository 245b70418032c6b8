/*
 * These tests cover browsing and looking up test series, their subjects and titles, and the
 * test-pass offers. Most calls are rows of one table, each naming the request, a sample reply and
 * the text its result must give, and expectRows runs them with a signed-in user. The separate
 * tests deal with empty or misshapen data, an expired session and a changed base address. Small
 * helpers turn lists and optional plans into short texts, so that an empty result can be told from
 * a filled one.
 */
#include "tests/app/api/endpoints/endpoint_table.h"
#include "tests/app/api/endpoints/tests/test_samples.h"

#include "app/models/tests/test_pass_data.h"
#include "app/models/tests/test_pass_response.h"
#include "app/models/tests/test_series_data.h"
#include "app/models/tests/test_series_subject_data_model.h"
#include "app/models/tests/test_title_data.h"
#include "app/models/tests/test_title_response_model.h"

#include <vector>

namespace {

using samples::json;

// Four rows share this reply. They differ in path and parameters, so the same "1 SSC Mock" is
// expected from each.
tk::Json seriesList()
{
    return json(R"({"status":200,"message":"ok","total":1,"data":[{"id":"7","title":"SSC Mock","is_paid":1}]})");
}

// Gives the number of series and the first title, as in "1 SSC Mock". An empty list gives "0 ",
// with the space kept, and the getPreviousYear row relies on that.
QString seriesTitles(const QList<TestSeriesData>& series)
{
    return firstOf(series, [](const TestSeriesData& one) { return one.title; });
}

// "none" stands only for a missing plan. A plan without a course name gives the empty text, so the
// two cases stay distinct.
QString testPassPlan(const std::optional<TestPassData>& plan)
{
    return plan ? plan->courseName.value_or(QString()) : QStringLiteral("none");
}

class TestCatalogueEndpoints : public ApiTest {
protected:
    // The sign-in follows the base set-up because it works on the fixture prepared there.
    void SetUp() override
    {
        ApiTest::SetUp();
        signIn(QStringLiteral("tok-1"), QStringLiteral("41"));
    }

    // What the test-pass calls send to name the institute that asks.
    [[nodiscard]] tk::Json clientApiUrl() const { return {{"client_api_url", apiRoot()}}; }
};

TEST_F(TestCatalogueEndpoints, EveryRowSendsItsRequestAndReadsItsReply)
{
    // Kept in a variable because the row needs it twice: as the reply body and, in its Dart text
    // form, as the error text expected after a 201. Both then change together.
    const tk::Json testPassCategories =
        json(R"({"message":"ok","status":200,"data":[{"exam_name":"SSC","exam_id":"3"}],"total":1})");
    // The table is local to the test because `clientApiUrl` is a member of the fixture and reads
    // the API root in use.
    const std::vector<EndpointRow> rows = {
        {.method = "getAllTestSeries",
         .verb = "GET",
         .path = "get/test_series",
         .carrier = Carrier::query,
         .params = json(R"({"start":"0"})"),
         .reply = seriesList(),
         .call = [](tk::Json params) -> QCoro::Task<QString> {
             co_return seriesTitles(co_await NetworkHelper().getAllTestSeries(std::move(params)));
         },
         .expected = "1 SSC Mock"},
        {.method = "getMyTestSeries",
         .verb = "GET",
         .path = "get/purchasedtest_series",
         .carrier = Carrier::query,
         .params = json(R"({"userid":"41"})"),
         .reply = seriesList(),
         .call = [](tk::Json params) -> QCoro::Task<QString> {
             co_return seriesTitles(co_await NetworkHelper().getMyTestSeries(std::move(params)));
         },
         .expected = "1 SSC Mock"},
        {.method = "getLiveTestSeries",
         .verb = "GET",
         .path = "get/test_series_live",
         .carrier = Carrier::query,
         .params = json(R"({"start":"-1"})"),
         .reply = seriesList(),
         .call = [](tk::Json params) -> QCoro::Task<QString> {
             co_return seriesTitles(co_await NetworkHelper().getLiveTestSeries(std::move(params)));
         },
         .expected = "1 SSC Mock"},
        {.method = "getPreviousYear",
         .verb = "GET",
         .path = "get/test_series_free",
         .carrier = Carrier::query,
         .params = json(R"({"start":"-1"})"),
         .reply = json(R"({"status":200,"message":"ok","data":[]})"),
         .call = [](tk::Json params) -> QCoro::Task<QString> {
             // The reply is a valid empty list, so the result is "0 " and not an error.
             co_return seriesTitles(co_await NetworkHelper().getPreviousYear(std::move(params)));
         },
         .expected = "0 "},
        {.method = "getTestSeriesById",
         .verb = "GET",
         .path = "Test_Series/test_series_by_id",
         .carrier = Carrier::query,
         .params = json(R"({"id":"7"})"),
         .reply = json(R"({"status":200,"data":{"id":"7","title":"SSC Mock"}})"),
         .call = [](tk::Json params) -> QCoro::Task<QString> {
             // The result is optional, and "none" would show that no series was read. The test
             // after this one covers the replies that lead there.
             const std::optional<TestSeriesData> series = co_await NetworkHelper().getTestSeriesById(std::move(params));
             co_return series ? tk::dartText(series->title) : QStringLiteral("none");
         },
         .expected = "SSC Mock"},
        {.method = "getTestSeriesSubjects",
         .verb = "GET",
         .path = "get/testseries_subjects",
         .carrier = Carrier::query,
         .params = json(R"({"testseries_id":"7"})"),
         .reply = json(R"({"status":200,"message":"ok","data":[{"subjectid":"-1","subject_name":"Maths",)"
                       R"("subject_logo":"","sortingparam":"1","is_paid":0}]})"),
         .call = [](tk::Json params) -> QCoro::Task<QString> {
             // The subject id "-1" is an ordinary value to this call: the record is kept and
             // counted like any other.
             const QList<TestSeriesSubjectDataModel> subjects =
                 co_await NetworkHelper().getTestSeriesSubjects(std::move(params));
             co_return firstOf(subjects, [](const TestSeriesSubjectDataModel& one) { return one.subjectName; });
         },
         .expected = "1 Maths"},
        {.method = "getTestSeries",
         .verb = "GET",
         .path = "get/test_titleV2",
         .carrier = Carrier::query,
         .params = json(R"({"start":"-1","testseriesid":"7","userid":"41","subject_id":"-1"})"),
         .reply = tk::Json{{"status", 200},
                           {"message", "ok"},
                           {"test_titles", tk::Json::array({samples::testTitleJson()})},
                           {"test_pdf", json(R"([{"id":"p1","type":"omr","date_time":null}])")},
                           {"test_subjective", json(R"([{"id":"s1","response_type":"QNA","QNA":[{"id":"1"}]}])")}},
         .call = [](tk::Json params) -> QCoro::Task<QString> {
             // One reply fills three lists. Each must hold at least one record here, since
             // `front()` has no defined result on an empty list.
             const TestTitleResponseModel tests = co_await NetworkHelper().getTestSeries(std::move(params));
             // The response type arrives as "QNA" and is written back as "qna". The last word of
             // the expected text therefore shows that it went through the enum and was not copied
             // from the reply.
             co_return tk::dartText(tests.testTitles.front().title) + u' ' + tk::dartText(tests.testPdf.front().type) +
                 u' ' + subjectiveTestResponseTypeToJson(tests.testSubjective.front().responseType);
         },
         .expected = "Mock 1 omr qna"},
        {.method = "getTestTitleById",
         .verb = "GET",
         .path = "get/test_title_by_id",
         .carrier = Carrier::query,
         .params = json(R"({"start":"-1","id":"t1","userid":"41"})"),
         .reply = tk::Json{{"status", 200}, {"data", samples::testTitleJson()}},
         .call = [](tk::Json params) -> QCoro::Task<QString> {
             // `data` is a single object here and not a list. The expected time has no Z, which
             // Qt's ISO form would add to a UTC value.
             const TestTitleData test = co_await NetworkHelper().getTestTitleById(std::move(params));
             co_return tk::dartText(test.title) + u' ' + test.dateTime.toString(Qt::ISODate);
         },
         .expected = "Mock 1 2024-05-01T10:00:00"},
        {.method = "getTestpassTests",
         .verb = "GET",
         .path = "/testpass/get/test_series",
         .carrier = Carrier::query,
         .params = tk::Json{{"start", "-1"}, {"client_api_url", "x"}},
         .reply = seriesList(),
         .call = [](tk::Json params) -> QCoro::Task<QString> {
             // The caller supplies `client_api_url` for this call, and the row expects its "x" in
             // the query unchanged. The two load calls below take no parameters and fill in that
             // value themselves.
             co_return seriesTitles(co_await NetworkHelper().getTestpassTests(std::move(params)));
         },
         .expected = "1 SSC Mock"},
        {.method = "loadTestPassCategories",
         .verb = "GET",
         .path = "/testpass/get/get_testseries_exams",
         .carrier = Carrier::query,
         .params = {},
         .reply = testPassCategories,
         .call = [](tk::Json) -> QCoro::Task<QString> {
             const TestPassResponse categories = co_await NetworkHelper().loadTestPassCategories();
             // `value()` throws when the exam name is missing, so a record read without its name
             // cannot pass as an empty text.
             co_return firstOf(categories.data, [](const TestPassData& one) { return one.examName.value(); });
         },
         .expected = "1 SSC",
         .sent = clientApiUrl(),
         .afterCreated = QStringLiteral(" ") + tk::dartText(testPassCategories)},
        {.method = "loadTestPass",
         .verb = "GET",
         .path = "/testpass/get/test_pass_subscription_list",
         .carrier = Carrier::query,
         .params = {},
         .reply = json(R"({"status":200,"data":[{"course_name":"Pass A"},{"course_name":"Pass B"}]})"),
         .call = [](tk::Json) -> QCoro::Task<QString> {
             // The reply lists two plans and only the first is returned: "Pass A", not "Pass B". A
             // 201 gives the same result, so this call accepts more than a plain 200.
             co_return testPassPlan(co_await NetworkHelper().loadTestPass());
         },
         .expected = "Pass A",
         .sent = clientApiUrl(),
         .afterCreated = "Pass A"},
        {.method = "loadTestPass without a plan",
         .verb = "GET",
         .path = "/testpass/get/test_pass_subscription_list",
         .carrier = Carrier::query,
         .params = {},
         .reply = json(R"({"status":200,"data":[]})"),
         .call = [](tk::Json) -> QCoro::Task<QString> {
             // The same call with an empty list yields no plan, again for both 200 and 201. The
             // row's name differs from the method's so that a failure shows which variant broke.
             co_return testPassPlan(co_await NetworkHelper().loadTestPass());
         },
         .expected = "none",
         .sent = clientApiUrl(),
         .afterCreated = "none"},
    };
    expectRows(server, rows, {.signedIn = true});
}

// An empty object, an empty list and a missing `data` all mean that no series was found. The call
// must return an empty optional for them and must not throw.
TEST_F(TestCatalogueEndpoints, ASeriesByIdNeedsAnObjectWithMembers)
{
    for (const char* reply : {R"({"status":200,"data":{}})", R"({"status":200,"data":[]})", R"({"status":200})"}) {
        server.on("GET", "/api/Test_Series/test_series_by_id", ts::FakeReply::json(json(reply)));
        EXPECT_FALSE(ts::runTask(NetworkHelper().getTestSeriesById(json(R"({"id":"7"})")))) << reply;
    }
}

// A list call is stricter than the lookup by id: an empty object in place of the list is an error
// here, although getTestSeriesById reads it as no result.
TEST_F(TestCatalogueEndpoints, RepliesOfAnotherShapeAreFormatErrors)
{
    server.on("GET", "/api/get/test_series", ts::FakeReply::json(json(R"({"status":200,"message":"ok","data":{}})")));
    EXPECT_THROW((void)ts::runTask(NetworkHelper().getAllTestSeries(json(R"({"start":"0"})"))), tk::FormatError);
    // The session-expired answer has no body to read a test pass from.
    server.on("GET", "/testpass/get/test_pass_subscription_list", ts::FakeReply::empty(401));
    EXPECT_THROW((void)ts::runTask(NetworkHelper().loadTestPass()), tk::FormatError);
    // The 401 has two effects: the session-expired handler runs exactly once, and the call still
    // ends with a format error. A caller has to be ready for both.
    EXPECT_EQ(sessionExpiredCalls, 1);
}

// The base address is changed after the fixture is set up, so the call has to read it at the time
// of the request. The request itself still goes to the /testpass/ path, and only the value it
// carries follows the tenant.
TEST_F(TestCatalogueEndpoints, TestPassCallsNameTheRootInUseWhileALinkedTenantIsActive)
{
    const QString tenantRoot = server.url(QStringLiteral("tenant/")).toString();
    FlavorConfig::instance().baseUrl = tenantRoot;
    // The reply is kept to an empty list because the result is discarded and only the recorded
    // request matters.
    server.on("GET", "/testpass/get/get_testseries_exams", ts::FakeReply::json(json(R"({"data":[]})")));
    (void)ts::runTask(NetworkHelper().loadTestPassCategories());
    // ASSERT stops the test when no request arrived, so `front()` below is not reached with an
    // empty list.
    ASSERT_EQ(server.requestCount(), 1);
    EXPECT_EQ(server.requests().front().queryValue(u"client_api_url"), tenantRoot);
}

} // namespace
