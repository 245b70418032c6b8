/*
 * Drives TestSeriesBloc through a fake HTTP server and compares the exact run of states that each
 * event leads to. Small builders make series and wrap them in a reply, so the JSON served and the
 * states expected come from the same values. The tables pair an event with its path, reply, query
 * and states, while the longer tests keep one bloc alive to check stored lists and paging. The
 * bloc drops a state equal to its current one, so the expected lists depend on what the bloc
 * showed before the event.
 */
#include "app/blocs/test_series/test_series_bloc.h"

#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "tests/app/api/api_fixture.h"
#include "tests/app/blocs/states_after.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <ostream>
#include <vector>

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to sit in the namespace of the
// state type and not in the unnamed namespace below. Without it a failed comparison would not show
// the message text.
void PrintTo(const TestSeriesError& state, std::ostream* out)
{
    *out << "TestSeriesError \"" << state.message.toStdString() << '"';
}

void PrintTo(const TestSeriesSubjectError& state, std::ostream* out)
{
    *out << "TestSeriesSubjectError \"" << state.message.toStdString() << '"';
}

namespace {

using ts::FakeReply;
using SeriesStates = std::vector<TestSeriesState>;
using TestSeriesBlocTest = ApiTest;

// Goes through fromJson, so the value equals what the bloc parses from the same record. The id
// also makes the title: "7" gives "Series 7", which keeps series with different ids unequal.
TestSeriesData seriesNamed(const char* id)
{
    return TestSeriesData::fromJson(
        {{"id", id}, {"title", std::string("Series ") + id}, {"offer_price", 499}, {"is_paid", "0"}});
}

// Gives count series with consecutive ids: seriesRange(11, 3) holds 11, 12 and 13. Two adjoining
// ranges therefore add up to one longer range, which the paging tests use for their merged lists.
// A count of 0 gives an empty list.
QList<TestSeriesData> seriesRange(int first, int count)
{
    QList<TestSeriesData> series;
    for (int id = first; id < first + count; ++id)
        series.push_back(seriesNamed(std::to_string(id).c_str()));
    return series;
}

// Wraps the series in a successful reply. The status here is the one in the body; the HTTP status
// is a separate argument of FakeReply::json.
tk::Json seriesReply(const QList<TestSeriesData>& series)
{
    // Starting from an explicit array makes an empty input go out as an empty "data" list, which
    // the bloc treats differently from a missing "data" key.
    tk::Json data = tk::Json::array();
    for (const TestSeriesData& each : series)
        data.push_back(each.toJson());
    return {{"status", 200}, {"message", "ok"}, {"data", data}};
}

// Callers that compare the result pass the length of the expected list as count. Repeated calls on
// one bloc return only the states that followed that call's events, so a test can check a long run
// piece by piece.
SeriesStates seriesStatesAfter(TestSeriesBloc& bloc, const std::vector<TestSeriesEvent>& events, std::size_t count)
{
    return ts::statesAfter(bloc, events, count);
}

// Returns the variant rather than the error struct, so it can stand in a SeriesStates list beside
// other kinds of state.
TestSeriesState seriesError(const char* text)
{
    return TestSeriesError{.message = QString::fromUtf8(text)};
}

TEST_F(TestSeriesBlocTest, EachRequestEndsInItsLoadedNoDataOrErrorState)
{
    // The id "41" comes back as the "userid" that the two purchased cases expect; the events
    // themselves carry no user.
    signIn(QStringLiteral("token"), QStringLiteral("41"));
    const QList<TestSeriesData> two = seriesRange(1, 2);
    // The same array is served in the "subjects" case and parsed for its expected state, so the
    // two cannot drift apart. Ids are text here while is_paid is a number.
    const tk::Json subjects = tk::parseJson(QStringLiteral(
        R"([{"subjectid":"3","subject_name":"Physics","subject_logo":"p.png","sortingparam":"1","is_paid":0}])"));
    const TestSeriesState subjectsLoaded =
        TestSeriesSubjectLoaded{.subjects = {TestSeriesSubjectDataModel::fromJson(subjects[0])}};
    // The list stays intact and only "message" goes, which shows that a reply with usable series
    // still fails when that one field is absent.
    tk::Json noMessage = seriesReply(two);
    noMessage.erase("message");
    // An empty list ends in a no-data state, while a reply lacking "data" ends in an error that
    // names the field. The cases below keep these two apart.
    const tk::Json empty = seriesReply({});
    const tk::Json withoutData = {{"status", 200}, {"message", "ok"}};
    // Each row is a complete run: the reply is served at path, sent is the whole query of the
    // first request, and states is the full sequence. Subject and by-id events start with
    // TestSeriesSubjectsLoading and fail with TestSeriesSubjectError, unlike the list events, so a
    // new row must use the pair that fits its event.
    const struct {
        const char* name;
        TestSeriesEvent event;
        const char* path;
        FakeReply reply;
        ts::QueryItems sent;
        SeriesStates states;
    } cases[] = {
        {"all",
         LoadAllTestSeries{.start = QStringLiteral("-1")},
         "/api/get/test_series",
         FakeReply::json(seriesReply(two)),
         {{"start", "-1"}},
         {TestSeriesLoading{}, AllTestSeriesLoaded{.testSeries = two, .hasMore = true}}},
        {"all, none",
         LoadAllTestSeries{.start = QStringLiteral("-1")},
         "/api/get/test_series",
         FakeReply::json(empty),
         {{"start", "-1"}},
         {TestSeriesLoading{}, AllTestSeriesNoData{}}},
        {"all without a message",
         LoadAllTestSeries{.start = QStringLiteral("-1")},
         "/api/get/test_series",
         FakeReply::json(noMessage),
         {{"start", "-1"}},
         {TestSeriesLoading{}, seriesError(R"("message": missing (expected a string))")}},
        {"all without a list",
         LoadAllTestSeries{.start = QStringLiteral("-1")},
         "/api/get/test_series",
         FakeReply::json(withoutData),
         {{"start", "-1"}},
         {TestSeriesLoading{}, seriesError(R"("data": missing (expected a list))")}},
        {"purchased",
         LoadMyTestSeries{},
         "/api/get/purchasedtest_series",
         FakeReply::json(seriesReply(two)),
         {{"userid", "41"}},
         {TestSeriesLoading{}, MyTestSeriesLoaded{.testSeries = two}}},
        {"purchased, none",
         LoadMyTestSeries{},
         "/api/get/purchasedtest_series",
         FakeReply::json(empty),
         {{"userid", "41"}},
         {TestSeriesLoading{}, MyTestSeriesNoData{}}},
        {"live",
         LoadLiveTestSeries{.start = QStringLiteral("0")},
         "/api/get/test_series_live",
         FakeReply::json(seriesReply(two)),
         {{"start", "0"}},
         {TestSeriesLoading{}, LiveTestSeriesLoaded{.testSeries = two}}},
        {"live, none",
         LoadLiveTestSeries{.start = QStringLiteral("0")},
         "/api/get/test_series_live",
         FakeReply::json(empty),
         {{"start", "0"}},
         {TestSeriesLoading{}, LiveTestSeriesNoData{}}},
        {"previous years",
         LoadPreviousYearPapers{.start = QStringLiteral("-1")},
         "/api/get/test_series_free",
         FakeReply::json(seriesReply(two)),
         {{"start", "-1"}},
         {TestSeriesLoading{}, PreviousYearLoaded{.testSeries = two}}},
        {"previous years, none",
         LoadPreviousYearPapers{.start = QStringLiteral("-1")},
         "/api/get/test_series_free",
         FakeReply::json(empty),
         {{"start", "-1"}},
         {TestSeriesLoading{}, PreviousYearNoData{}}},
        {"previous years refused",
         LoadPreviousYearPapers{.start = QStringLiteral("-1")},
         "/api/get/test_series_free",
         FakeReply::json({{"status", 500}, {"message", "Server is down"}}, 500),
         {{"start", "-1"}},
         {TestSeriesLoading{}, seriesError("Server is down")}},
        {"live, connection dropped",
         LoadLiveTestSeries{.start = QStringLiteral("0")},
         "/api/get/test_series_live",
         FakeReply::drop(),
         {{"start", "0"}},
         {TestSeriesLoading{}, seriesError("Some error occured")}},
        {"subjects",
         LoadTestSeriesSubjects{.testSeriesId = QStringLiteral("301")},
         "/api/get/testseries_subjects",
         FakeReply::json({{"status", 200}, {"message", "ok"}, {"data", subjects}}),
         {{"testseries_id", "301"}},
         {TestSeriesSubjectsLoading{}, subjectsLoaded}},
        {"no subject",
         LoadTestSeriesSubjects{.testSeriesId = QStringLiteral("301")},
         "/api/get/testseries_subjects",
         FakeReply::json(empty),
         {{"testseries_id", "301"}},
         {TestSeriesSubjectsLoading{}, TestSeriesSubjectNoData{}}},
        {"subjects without a list",
         LoadTestSeriesSubjects{.testSeriesId = QStringLiteral("301")},
         "/api/get/testseries_subjects",
         FakeReply::json(withoutData),
         {{"testseries_id", "301"}},
         {TestSeriesSubjectsLoading{},
          TestSeriesSubjectError{.message = QStringLiteral(R"("data": missing (expected a list))")}}},
        {"by id",
         LoadTestSeriesById{.id = QStringLiteral("301")},
         "/api/Test_Series/test_series_by_id",
         FakeReply::json({{"status", 200}, {"message", "ok"}, {"data", two.front().toJson()}}),
         {{"id", "301"}},
         {TestSeriesSubjectsLoading{}, TestSeriesByIdLoaded{.series = two.front()}}},
        {"by id, an empty object",
         LoadTestSeriesById{.id = QStringLiteral("301")},
         "/api/Test_Series/test_series_by_id",
         FakeReply::json({{"status", 200}, {"message", "ok"}, {"data", tk::Json::object()}}),
         {{"id", "301"}},
         {TestSeriesSubjectsLoading{}, TestSeriesSubjectNoData{}}},
        {"by id, a list",
         LoadTestSeriesById{.id = QStringLiteral("301")},
         "/api/Test_Series/test_series_by_id",
         FakeReply::json({{"status", 200}, {"message", "ok"}, {"data", tk::Json::array()}}),
         {{"id", "301"}},
         {TestSeriesSubjectsLoading{}, TestSeriesSubjectNoData{}}},
        {"by id, connection dropped",
         LoadTestSeriesById{.id = QStringLiteral("301")},
         "/api/Test_Series/test_series_by_id",
         FakeReply::drop(),
         {{"id", "301"}},
         {TestSeriesSubjectsLoading{}, TestSeriesSubjectError{.message = QStringLiteral("Some error occured")}}},
    };
    // Several rows share a path, so registering the reply again on each turn has to replace the
    // one of the row before.
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Without this, front() below would be the first request of an earlier row.
        server.clearRequests();
        server.on("GET", QString::fromUtf8(testCase.path), testCase.reply);
        // A fresh bloc per row starts from its initial state. With a shared one, a state equal to
        // the last one of the previous row would be dropped and the sequence would come out short.
        TestSeriesBloc bloc{NetworkHelper()};
        // The length of the expected list is also the number of states to collect, so a row needs
        // no separate count.
        EXPECT_EQ(seriesStatesAfter(bloc, {testCase.event}, testCase.states.size()), testCase.states);
        // A dropped connection is tried once more.
        ASSERT_GE(server.requestCount(), 1);
        // Only the first request is compared, because the dropped rows may have sent a second one.
        EXPECT_EQ(server.requests().front().query, testCase.sent);
    }
}

TEST_F(TestSeriesBlocTest, TestPassSeriesGoToTheTestPassApiWithTheQueryKeysThatAreNotBlank)
{
    // Both rows below get this same reply; they differ only in the query that the event should
    // produce.
    const QList<TestSeriesData> two = seriesRange(1, 2);
    server.on("GET", QStringLiteral("/testpass/get/test_series"), FakeReply::json(seriesReply(two)));
    // The event's start of "0" goes out as "-1" in both rows. The blank exam id " " and the absent
    // search leave no key behind, whereas "5" and "jee" are sent. The address of the client's own
    // API is added each time.
    const struct {
        LoadTestPassTests event;
        ts::QueryItems sent;
    } cases[] = {
        {{.start = QStringLiteral("0"), .examId = QStringLiteral(" "), .search = std::nullopt},
         {{"start", "-1"}, {"client_api_url", apiRoot()}}},
        {{.start = QStringLiteral("0"), .examId = QStringLiteral("5"), .search = QStringLiteral("jee")},
         {{"exam_id", "5"}, {"search", "jee"}, {"start", "-1"}, {"client_api_url", apiRoot()}}},
    };
    for (const auto& [event, sent] : cases) {
        server.clearRequests();
        TestSeriesBloc bloc{NetworkHelper()};
        EXPECT_EQ(seriesStatesAfter(bloc, {event}, 2),
                  (SeriesStates{TestSeriesLoading{}, AllTestSeriesLoaded{.testSeries = two, .hasMore = true}}));
        // Exactly one request means that the ordinary series API was not asked as well.
        ASSERT_EQ(server.requestCount(), 1);
        EXPECT_EQ(server.requests().front().query, sent);
    }
    server.on("GET", QStringLiteral("/testpass/get/test_series"), FakeReply::json(seriesReply({})));
    // An event with nothing filled in is enough here, since an empty list gives the no-data state
    // just as it does for the ordinary list.
    TestSeriesBloc bloc{NetworkHelper()};
    EXPECT_EQ(seriesStatesAfter(bloc, {LoadTestPassTests{}}, 2),
              (SeriesStates{TestSeriesLoading{}, AllTestSeriesNoData{}}));
}

TEST_F(TestSeriesBlocTest, TheStoredListShowsFirstAndTheServersReplacesIt)
{
    // One stored series against two fetched ones keeps the cached and the fetched state unequal.
    // If they were equal, the second would be dropped and the wait for three states would not be
    // met.
    const QList<TestSeriesData> stored = seriesRange(1, 1);
    const QList<TestSeriesData> fetched = seriesRange(1, 2);
    (void)LocalRepo().setAllTestSeries(stored);
    (void)LocalRepo::writeText(local_repo_keys::kMyTestSeries, QStringLiteral("{not json"));
    (void)LocalRepo::writeText(local_repo_keys::kLiveTestSeries, QStringLiteral(R"({"id":"1"})"));
    // The second element is a number, and its index 1 is what the expected error names as "[1]".
    const QString badList = QStringLiteral(R"([{"id":"1"},7])");
    (void)LocalRepo::writeText(local_repo_keys::kPreviousYearPapers, badList);
    // The delay of 20 ms leaves the cache event time to announce the stored list before the
    // server's reply arrives, so the order of the two loaded states is stable.
    for (const char* path : {"/api/get/test_series", "/api/get/purchasedtest_series", "/api/get/test_series_live",
                             "/api/get/test_series_free"})
        server.on("GET", QString::fromUtf8(path),
                  FakeReply::json(seriesReply(fetched)).delayedBy(std::chrono::milliseconds(20)));

    // One bloc serves all the pairs below. Each pair starts with a visible loading state because
    // the pair before it ended in a loaded one.
    TestSeriesBloc bloc{NetworkHelper()};
    // The network event's loading state equals the cache event's and is dropped.
    EXPECT_EQ(seriesStatesAfter(bloc, {LoadAllTestSeriesCache{}, LoadAllTestSeries{.start = QStringLiteral("-1")}}, 3),
              (SeriesStates{TestSeriesLoading{}, AllTestSeriesLoaded{.testSeries = stored, .hasMore = true},
                            AllTestSeriesLoaded{.testSeries = fetched, .hasMore = true}}));
    // A text that is no JSON list reads as an empty list.
    EXPECT_EQ(seriesStatesAfter(bloc, {LoadMyTestSeriesCache{}, LoadMyTestSeries{}}, 3),
              (SeriesStates{TestSeriesLoading{}, MyTestSeriesLoaded{}, MyTestSeriesLoaded{.testSeries = fetched}}));
    // This store holds valid JSON, but an object instead of a list, and that also reads as an
    // empty list.
    EXPECT_EQ(seriesStatesAfter(bloc, {LoadLiveTestSeriesCache{}, LoadLiveTestSeries{.start = QStringLiteral("0")}}, 3),
              (SeriesStates{TestSeriesLoading{}, LiveTestSeriesLoaded{}, LiveTestSeriesLoaded{.testSeries = fetched}}));
    // A list with an element that is no series is an error, and the server's
    // list still follows.
    EXPECT_EQ(seriesStatesAfter(
                  bloc, {LoadPreviousYearPapersCache{}, LoadPreviousYearPapers{.start = QStringLiteral("-1")}}, 3),
              (SeriesStates{TestSeriesLoading{}, seriesError(R"("[1]": expected an object, got an integer)"),
                            PreviousYearLoaded{.testSeries = fetched}}));

    // Nothing the controller did changed a store.
    EXPECT_EQ(LocalRepo().getAllTestSeries(), stored);
    // The raw text is compared because a parsed read would turn broken contents into an empty list
    // and hide a rewrite.
    EXPECT_EQ(LocalRepo::readText(local_repo_keys::kMyTestSeries), QStringLiteral("{not json"));
    EXPECT_EQ(LocalRepo::readText(local_repo_keys::kPreviousYearPapers), badList);
    // A key never written is an empty list, not the no-data state.
    (void)LocalRepo::removeKey(local_repo_keys::kAllTestSeries);
    // The expected state leaves testSeries at its empty default, yet hasMore is still true: the
    // cache path does not work it out from the list's length.
    EXPECT_EQ(seriesStatesAfter(bloc, {LoadAllTestSeriesCache{}}, 2),
              (SeriesStates{TestSeriesLoading{}, AllTestSeriesLoaded{.hasMore = true}}));
}

TEST_F(TestSeriesBlocTest, QuizSeriesComeInPagesAndAFailedPageIsAskedForAgain)
{
    // Pages by offset: 10 series at 0, a failure at 10 the first time, 3
    // series at 10 after that.
    int failuresLeft = 1;
    // The handler is run for each request and captures the counter by reference, so the one
    // failure is remembered between requests.
    server.on("GET", QStringLiteral("/api/get/quiz_test_series"), [&failuresLeft](const ts::RecordedRequest& request) {
        const QString start = request.queryValue(u"start").value_or(QString());
        if (start == u"0")
            return FakeReply::json(seriesReply(seriesRange(1, 10)));
        // The decrement happens after the test: the first request at 10 sees 1 and fails, the
        // second sees 0 and falls through to the three series.
        if (failuresLeft-- > 0)
            return FakeReply::json({{"status", 500}, {"message", "Try later"}}, 500);
        return FakeReply::json(seriesReply(seriesRange(11, 3)));
    });
    // The same bloc has to live through the whole test, since the series loaded so far and the
    // next offset are carried from one event to the next.
    TestSeriesBloc bloc{NetworkHelper()};
    // While a page loads, the state still carries these ten series, so the expected loading-more
    // states hold them and not an empty list.
    const QList<TestSeriesData> firstPage = seriesRange(1, 10);
    EXPECT_EQ(seriesStatesAfter(bloc, {LoadAllQuizSeries{}}, 2),
              (SeriesStates{TestSeriesLoading{}, AllTestSeriesLoaded{.testSeries = firstPage, .hasMore = true}}));
    EXPECT_EQ(seriesStatesAfter(bloc, {LoadMoreQuizSeries{}}, 2),
              (SeriesStates{AllTestSeriesLoadingMore{.testSeries = firstPage}, seriesError("Try later")}));
    // The same offset again; a second request while it runs does nothing.
    EXPECT_EQ(seriesStatesAfter(bloc, {LoadMoreQuizSeries{}, LoadMoreQuizSeries{}}, 2),
              (SeriesStates{AllTestSeriesLoadingMore{.testSeries = firstPage},
                            AllTestSeriesLoaded{.testSeries = seriesRange(1, 13), .hasMore = false}}));
    // Gathers the offsets in the order in which they were asked for, over all the calls above.
    QStringList starts;
    for (const ts::RecordedRequest& request : server.requests())
        starts.push_back(request.queryValue(u"start").value_or(QString()));
    // The next offset equals the ten series already held, and the failure did not move it on. Two
    // events were sent in the last call, but only one "10" was added for them.
    EXPECT_EQ(starts, (QStringList{"0", "10", "10"}));
    // Once no page is left, a next-page request sends nothing.
    EXPECT_EQ(seriesStatesAfter(bloc, {LoadMoreQuizSeries{}}, 0), SeriesStates{});
    // The count is unchanged from the three offsets above, so the event was dropped before it
    // reached the network and not merely without a new state.
    EXPECT_EQ(server.requestCount(), 3);
}

TEST_F(TestSeriesBlocTest, AnEmptyNextQuizPageEndsThePaging)
{
    // The second page has no "data" key at all. For quiz series this counts as an empty page,
    // where the other lists report a missing list as an error.
    server.on("GET", QStringLiteral("/api/get/quiz_test_series"), [](const ts::RecordedRequest& request) {
        if (request.queryValue(u"start") == QStringLiteral("0"))
            return FakeReply::json(seriesReply(seriesRange(1, 10)));
        return FakeReply::json({{"status", 200}, {"message", "ok"}});
    });
    TestSeriesBloc bloc{NetworkHelper()};
    (void)seriesStatesAfter(bloc, {LoadAllQuizSeries{}}, 2);
    // The ten series stay as they were and only hasMore changes, so the next-page event stops
    // asking although nothing was appended.
    EXPECT_EQ(seriesStatesAfter(bloc, {LoadMoreQuizSeries{}}, 2),
              (SeriesStates{AllTestSeriesLoadingMore{.testSeries = seriesRange(1, 10)},
                            AllTestSeriesLoaded{.testSeries = seriesRange(1, 10), .hasMore = false}}));
    // A first page without a list is no data.
    server.on("GET", QStringLiteral("/api/get/quiz_test_series"),
              FakeReply::json({{"status", 200}, {"message", "ok"}}));
    // Loading from the start again discards the ten series held so far: the result is the no-data
    // state and not the old list.
    EXPECT_EQ(seriesStatesAfter(bloc, {LoadAllQuizSeries{}}, 2),
              (SeriesStates{TestSeriesLoading{}, AllTestSeriesNoData{}}));
}

} // namespace
