/*
 * Registers one coroutine per test series event and turns server replies and stored lists into
 * states. Apart from the quiz pages, the list loads share two helpers, one for requests and one
 * for stored lists, and pass them the same small builders, so a cached and a fetched list of one
 * kind end in the same loaded state. Subject and by-id loads report through loading and error
 * states of their own. Only the quiz loads keep data between events: the first-page load resets
 * the paging members and the next-page load advances them.
 */
#include "app/blocs/test_series/test_series_bloc.h"

#include "app/blocs/bloc_steps.h"
#include "app/config/api_root_switch.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/json.h"

#include <QDebug>

#include <exception>
#include <optional>
#include <utility>

namespace {

using SeriesEmit = tk::Emitter<TestSeriesState>;
using SeriesList = QList<TestSeriesData>;

TestSeriesState seriesFailure(const std::exception_ptr& error)
{
    return TestSeriesError{.message = QString::fromStdString(tk::describeError(error))};
}

TestSeriesState subjectFailure(const std::exception_ptr& error)
{
    return TestSeriesSubjectError{.message = QString::fromStdString(tk::describeError(error))};
}

// A list request of the four series lists: `noData` for an empty list,
// `loaded` with the list otherwise, TestSeriesError on failure.
template<typename NoData, typename Call, typename Loaded>
QCoro::Task<> seriesListRequest(SeriesEmit emit, Call call, Loaded loaded)
{
    // The task is returned, not awaited here, so the result step holds its own copy of `loaded`; a
    // reference to the parameter would dangle once this function has returned.
    return bloc_steps::loadThen(
        std::move(emit), TestSeriesState(TestSeriesLoading{}), std::move(call),
        [loaded](SeriesList series) -> TestSeriesState {
            if (series.isEmpty())
                return NoData{};
            return loaded(std::move(series));
        },
        seriesFailure);
}

// The stored list under `key`. A text that is not a JSON list at all (a
// stray value, a cut-off write) is no list: it reads as empty, logged. A list
// whose elements break the record's rules throws, naming the element.
SeriesList storedSeries(const QString& key, SeriesList (LocalRepo::*read)() const)
{
    const std::optional<QString> text = LocalRepo::readOptText(key);
    if (text && !UIHelper::isStringNOE(*text)) {
        bool isList = false;
        // This parse only tells the text's shape; the records are read further down. A cut-off
        // text such as [1, throws and leaves isList false, and a complete object such as {} parses
        // but is no array, so both read as empty.
        try {
            isList = tk::parseJson(*text).is_array();
        } catch (...) {}
        if (!isList) {
            qWarning().noquote() << QStringLiteral("The stored list %1 is not a JSON list; read as empty").arg(key);
            return {};
        }
    }
    // Reached for an absent or blank text too, which skips the shape check. What the reader throws
    // passes on to the caller.
    return (LocalRepo().*read)();
}

// TestSeriesLoading, then `loaded` with the list stored under `key` on the
// next turn of the event loop; a stored list that does not read ends in
// TestSeriesError.
template<typename Loaded>
QCoro::Task<> seriesCacheRead(SeriesEmit emit, QString key, SeriesList (LocalRepo::*read)() const, Loaded loaded)
{
    // The stored list is read inside the step, not while the task is built, so an exception from
    // storedSeries can become the error state. The key moves into the lambda because the parameter
    // is gone by then.
    return bloc_steps::readAfterTurn(
        std::move(emit), TestSeriesState(TestSeriesLoading{}),
        [key = std::move(key), read, loaded] { return loaded(storedSeries(key, read)); },
        [](const std::exception_ptr& error) { return std::optional(seriesFailure(error)); });
}

// The offset travels as text, so the quiz loads convert their number first: 10 is sent as "10".
tk::Json startQuery(const QString& start)
{
    tk::Json query = tk::Json::object();
    query["start"] = start;
    return query;
}

TestSeriesState allSeriesLoaded(SeriesList series)
{
    // `hasMore` is fixed at true for the full, cached and test-pass lists; only the quiz loads
    // work it out.
    return AllTestSeriesLoaded{.testSeries = std::move(series), .hasMore = true};
}

TestSeriesState mySeriesLoaded(SeriesList series)
{
    return MyTestSeriesLoaded{.testSeries = std::move(series)};
}

TestSeriesState liveSeriesLoaded(SeriesList series)
{
    return LiveTestSeriesLoaded{.testSeries = std::move(series)};
}

TestSeriesState previousYearLoaded(SeriesList series)
{
    return PreviousYearLoaded{.testSeries = std::move(series)};
}

} // namespace

// E is deduced from the handler's signature, so the constructor need not name the event types. A
// handler must take its event by value to fit.
template<typename E>
void TestSeriesBloc::handle(QCoro::Task<> (TestSeriesBloc::*handler)(E, Emit))
{
    on<E>([this, handler](E event, SeriesEmit emit) { return (this->*handler)(std::move(event), std::move(emit)); });
}

TestSeriesBloc::TestSeriesBloc(NetworkHelper networkHelper)
    : tk::Bloc<TestSeriesEvent, TestSeriesState>(TestSeriesInitial{}), m_networkHelper(std::move(networkHelper))
{
    // Every alternative of TestSeriesEvent has its line here; a new event needs one as well, or no
    // handler is registered for it.
    handle(&TestSeriesBloc::loadAllTestSeries);
    handle(&TestSeriesBloc::loadAllTestSeriesCache);
    handle(&TestSeriesBloc::loadMyTestSeries);
    handle(&TestSeriesBloc::loadMyTestSeriesCache);
    handle(&TestSeriesBloc::loadLiveTestSeries);
    handle(&TestSeriesBloc::loadLiveTestSeriesCache);
    handle(&TestSeriesBloc::loadPreviousYearPapers);
    handle(&TestSeriesBloc::loadPreviousYearPapersCache);
    handle(&TestSeriesBloc::loadTestSeriesSubjects);
    handle(&TestSeriesBloc::loadTestSeriesById);
    handle(&TestSeriesBloc::loadTestPassTests);
    handle(&TestSeriesBloc::loadAllQuizSeries);
    handle(&TestSeriesBloc::loadMoreQuizSeries);
}

QCoro::Task<> TestSeriesBloc::loadAllTestSeries(LoadAllTestSeries event, SeriesEmit emit)
{
    // The call owns copies of the client and the query, so it can run after this function and its
    // event are gone.
    return seriesListRequest<AllTestSeriesNoData>(
        std::move(emit),
        [api = m_networkHelper, query = startQuery(event.start)] { return api.getAllTestSeries(query); },
        allSeriesLoaded);
}

QCoro::Task<> TestSeriesBloc::loadAllTestSeriesCache(LoadAllTestSeriesCache, SeriesEmit emit)
{
    return seriesCacheRead(std::move(emit), local_repo_keys::kAllTestSeries, &LocalRepo::getAllTestSeries,
                           allSeriesLoaded);
}

QCoro::Task<> TestSeriesBloc::loadMyTestSeries(LoadMyTestSeries, SeriesEmit emit)
{
    return seriesListRequest<MyTestSeriesNoData>(
        std::move(emit),
        [api = m_networkHelper] {
            // Built inside the call, so the user id is the one stored when the request is made.
            tk::Json query = tk::Json::object();
            query["userid"] = LocalRepo().getUserId();
            return api.getMyTestSeries(std::move(query));
        },
        mySeriesLoaded);
}

QCoro::Task<> TestSeriesBloc::loadMyTestSeriesCache(LoadMyTestSeriesCache, SeriesEmit emit)
{
    return seriesCacheRead(std::move(emit), local_repo_keys::kMyTestSeries, &LocalRepo::getMyTestSeries,
                           mySeriesLoaded);
}

QCoro::Task<> TestSeriesBloc::loadLiveTestSeries(LoadLiveTestSeries event, SeriesEmit emit)
{
    return seriesListRequest<LiveTestSeriesNoData>(
        std::move(emit),
        [api = m_networkHelper, query = startQuery(event.start)] { return api.getLiveTestSeries(query); },
        liveSeriesLoaded);
}

QCoro::Task<> TestSeriesBloc::loadLiveTestSeriesCache(LoadLiveTestSeriesCache, SeriesEmit emit)
{
    return seriesCacheRead(std::move(emit), local_repo_keys::kLiveTestSeries, &LocalRepo::getLiveTestSeries,
                           liveSeriesLoaded);
}

QCoro::Task<> TestSeriesBloc::loadPreviousYearPapers(LoadPreviousYearPapers event, SeriesEmit emit)
{
    return seriesListRequest<PreviousYearNoData>(
        std::move(emit),
        [api = m_networkHelper, query = startQuery(event.start)] { return api.getPreviousYear(query); },
        previousYearLoaded);
}

QCoro::Task<> TestSeriesBloc::loadPreviousYearPapersCache(LoadPreviousYearPapersCache, SeriesEmit emit)
{
    return seriesCacheRead(std::move(emit), local_repo_keys::kPreviousYearPapers, &LocalRepo::getPreviousYearPapers,
                           previousYearLoaded);
}

QCoro::Task<> TestSeriesBloc::loadTestSeriesSubjects(LoadTestSeriesSubjects event, SeriesEmit emit)
{
    tk::Json query = tk::Json::object();
    query["testseries_id"] = event.testSeriesId;
    return bloc_steps::loadThen(
        std::move(emit), TestSeriesState(TestSeriesSubjectsLoading{}),
        [api = m_networkHelper, query = std::move(query)] { return api.getTestSeriesSubjects(query); },
        [](QList<TestSeriesSubjectDataModel> subjects) -> TestSeriesState {
            if (subjects.isEmpty())
                return TestSeriesSubjectNoData{};
            return TestSeriesSubjectLoaded{.subjects = std::move(subjects)};
        },
        subjectFailure);
}

QCoro::Task<> TestSeriesBloc::loadTestSeriesById(LoadTestSeriesById event, SeriesEmit emit)
{
    tk::Json query = tk::Json::object();
    query["id"] = event.id;
    // Shares the loading, no-data and error states of the subjects load; only the loaded state
    // tells the two apart.
    return bloc_steps::loadThen(
        std::move(emit), TestSeriesState(TestSeriesSubjectsLoading{}),
        [api = m_networkHelper, query = std::move(query)] { return api.getTestSeriesById(query); },
        [](std::optional<TestSeriesData> series) -> TestSeriesState {
            if (!series)
                return TestSeriesSubjectNoData{};
            return TestSeriesByIdLoaded{.series = std::move(*series)};
        },
        subjectFailure);
}

QCoro::Task<> TestSeriesBloc::loadTestPassTests(LoadTestPassTests event, SeriesEmit emit)
{
    tk::Json query = tk::Json::object();
    // The two filters are independent: an examId of "7" with a blank search gives a query with
    // exam_id and no search key.
    if (event.examId && !UIHelper::isStringNOE(*event.examId))
        query["exam_id"] = *event.examId;
    if (event.search && !UIHelper::isStringNOE(*event.search))
        query["search"] = *event.search;
    query["start"] = "-1";
    query["client_api_url"] = clientApiUrl();
    return seriesListRequest<AllTestSeriesNoData>(
        std::move(emit), [api = m_networkHelper, query = std::move(query)] { return api.getTestpassTests(query); },
        allSeriesLoaded);
}

QCoro::Task<> TestSeriesBloc::loadAllQuizSeries(LoadAllQuizSeries, SeriesEmit emit)
{
    emit(TestSeriesLoading{});
    // Reset before the await, since the page is appended afterwards: series left from an earlier
    // run would otherwise stay in front of the new first page.
    m_start = 0;
    m_hasMore = true;
    m_quizSeries.clear();
    m_isLoadingMore = false;
    std::optional<QList<TestSeriesData>> page;
    try {
        page = co_await m_networkHelper.getQuizSeries(startQuery(QString::number(m_start)));
    } catch (...) {
        emit(seriesFailure(std::current_exception()));
        co_return;
    }
    // Checked before the members change, so a page that comes too late is not added.
    if (emit.isDone())
        co_return;
    if (!page || page->isEmpty()) {
        emit(AllTestSeriesNoData{});
        co_return;
    }
    m_quizSeries.append(*page);
    // A full page is the only sign that another may follow: 10 series give true, 7 give false.
    // With exactly 20 series in all, one further request comes back empty and ends the paging.
    m_hasMore = page->size() >= kQuizPageSize;
    emit(AllTestSeriesLoaded{.testSeries = m_quizSeries, .hasMore = m_hasMore});
}

QCoro::Task<> TestSeriesBloc::loadMoreQuizSeries(LoadMoreQuizSeries, SeriesEmit emit)
{
    // The flag is set before the await, so a second request made while a page is on its way
    // returns here without emitting or asking for the same offset twice.
    if (!m_hasMore || m_isLoadingMore)
        co_return;
    m_isLoadingMore = true;
    emit(AllTestSeriesLoadingMore{.testSeries = m_quizSeries});
    // The offset moves on only once its page has come: a failed page is
    // asked for again by the next request, not skipped.
    const int next = m_start + kQuizPageSize;
    std::optional<QList<TestSeriesData>> page;
    // Kept for later so that success and failure both pass the isDone check and the clearing of
    // the flag.
    std::exception_ptr failure;
    try {
        page = co_await m_networkHelper.getQuizSeries(startQuery(QString::number(next)));
    } catch (...) {
        failure = std::current_exception();
    }
    if (emit.isDone())
        co_return;
    // Cleared ahead of the failure branch; otherwise one failed page would block further pages
    // until the first page is loaded again.
    m_isLoadingMore = false;
    if (failure) {
        emit(seriesFailure(failure));
        co_return;
    }
    // Reached only on success. From m_start 10 and next 20, a failure leaves 10, so the following
    // request asks for 20 again.
    m_start = next;
    if (!page || page->isEmpty()) {
        m_hasMore = false;
    } else {
        m_quizSeries.append(*page);
        if (page->size() < kQuizPageSize)
            m_hasMore = false;
    }
    // An empty page also ends in the loaded state, not in no-data, because earlier series are
    // still shown. Ten gathered series and a page of 4 give 14 with hasMore false.
    emit(AllTestSeriesLoaded{.testSeries = m_quizSeries, .hasMore = m_hasMore});
}
