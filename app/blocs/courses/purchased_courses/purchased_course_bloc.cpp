/*
 * Answers each content event of a course with a request and the states that follow from it. A
 * handler builds the query, then passes an API call and an outcome to purchasedCourseRequest,
 * which emits the loading state, awaits both and emits one final state. Loads that yield a plain
 * list share purchasedCourseList; the live, recorded-upcoming and past-live loads supply their own
 * outcome. The lambdas own the API client and query by value, because the handlers return before
 * the requests are done.
 */
#include "app/blocs/courses/purchased_courses/purchased_course_bloc.h"

#include "app/models/configuration/configuration_model.h"
#include "app/storage/local_repo.h"
#include "toolkit/async/uncaught_error.h"

#include <exception>
#include <optional>
#include <utility>

namespace {

using PurchasedCourseEmit = tk::Emitter<PurchasedCourseState>;

QString folderFlag(bool isFolderCourse)
{
    return isFolderCourse ? QStringLiteral("1") : QStringLiteral("0");
}

PurchasedCourseState purchasedCourseFailure(const std::exception_ptr& error)
{
    return PurchasedCourseError{.message = QString::fromStdString(tk::describeError(error))};
}

// `loading`, then what `outcome` makes of the result of `call`, or
// PurchasedCourseError with the failure's text. `call` holds the API client,
// so the request outlives a controller closed meanwhile; nothing is emitted
// then.
template<typename Call, typename Outcome>
QCoro::Task<> purchasedCourseRequest(PurchasedCourseEmit emit, std::optional<PurchasedCourseState> loading, Call call,
                                     Outcome outcome)
{
    // An empty optional means that the load announces no start, as loadCoursePreviousLive asks.
    if (loading)
        emit(std::move(*loading));
    // Filled by either the try block or the handler below, so it always holds a state at the final
    // emit. That emit stays outside the try, so an exception it throws is not turned into an error
    // state.
    std::optional<PurchasedCourseState> next;
    try {
        // `outcome` is awaited inside the try as well, since it may send a request of its own.
        // Both callables are by-value parameters and so live in this coroutine's frame; a lambda
        // that is itself a coroutine reads its captures from there after each suspension.
        next = co_await outcome(co_await call());
    } catch (...) {
        next = purchasedCourseFailure(std::current_exception());
    }
    emit(std::move(*next));
}

// The outcome of a list load: `NoData` for an empty list, else `Loaded`
// holding it.
template<typename NoData, typename Loaded>
auto listOutcome()
{
    // A coroutine although it awaits nothing, because purchasedCourseRequest awaits the result of
    // each outcome. Loaded is built by position, so the list must be the first member of the
    // loaded state.
    return [](auto list) -> QCoro::Task<PurchasedCourseState> {
        if (list.isEmpty())
            co_return NoData{};
        co_return Loaded{std::move(list)};
    };
}

// The three states are named by the caller and Call is deduced. Their order matters: loading, no
// data, loaded.
template<typename Loading, typename NoData, typename Loaded, typename Call>
QCoro::Task<> purchasedCourseList(PurchasedCourseEmit emit, Call call)
{
    return purchasedCourseRequest(std::move(emit), Loading{}, std::move(call), listOutcome<NoData, Loaded>());
}

// Past classes are hidden only by the exact value "1"; without a stored configuration they stay
// visible.
bool hidesPreviousLive()
{
    const std::optional<ConfigurationModel> configuration = LocalRepo().getConfiguration();
    return configuration && configuration->courseRemoteConfig.HIDE_PREVIOUS_LIVE == u"1";
}

} // namespace

// Deducing E from the handler's signature ties each event to the handler that takes it.
template<typename E>
void PurchasedCourseBloc::handle(QCoro::Task<> (PurchasedCourseBloc::*handler)(E, Emit))
{
    on<E>([this, handler](E event, Emit emit) { return (this->*handler)(std::move(event), std::move(emit)); });
}

// Each alternative of PurchasedCourseEvent has its handler registered here, so a new event has to
// be added to this list too.
PurchasedCourseBloc::PurchasedCourseBloc(NetworkHelper networkHelper)
    : tk::Bloc<PurchasedCourseEvent, PurchasedCourseState>(PurchasedCourseInitial{}),
      m_networkHelper(std::move(networkHelper))
{
    handle(&PurchasedCourseBloc::loadCourseSubjects);
    handle(&PurchasedCourseBloc::loadCourseTopics);
    handle(&PurchasedCourseBloc::loadCourseRecorded);
    handle(&PurchasedCourseBloc::loadCourseLiveUpcoming);
    handle(&PurchasedCourseBloc::loadCourseTimeTable);
    handle(&PurchasedCourseBloc::loadCourseTestSeries);
    handle(&PurchasedCourseBloc::loadCourseQuiz);
    handle(&PurchasedCourseBloc::loadCourseRecordedUpcoming);
    handle(&PurchasedCourseBloc::loadCoursePreviousLive);
}

QCoro::Task<> PurchasedCourseBloc::loadCourseSubjects(LoadCourseSubjects event, Emit emit)
{
    tk::Json query = tk::Json::object();
    query["courseid"] = event.courseId;
    return purchasedCourseList<SubjectsLoading, NoSubjects, SubjectsLoaded>(
        std::move(emit), [api = m_networkHelper, query = std::move(query)] { return api.getCourseSubjects(query); });
}

QCoro::Task<> PurchasedCourseBloc::loadCourseTopics(LoadCourseTopics event, Emit emit)
{
    tk::Json query = tk::Json::object();
    query["courseid"] = event.courseId;
    query["subjectid"] = event.subjectId;
    return purchasedCourseList<TopicsLoading, NoTopics, TopicsLoaded>(
        std::move(emit), [api = m_networkHelper, query = std::move(query)] { return api.getCourseTopics(query); });
}

QCoro::Task<> PurchasedCourseBloc::loadCourseRecorded(LoadCourseRecorded event, Emit emit)
{
    tk::Json query = tk::Json::object();
    query["courseid"] = event.courseId;
    query["subjectid"] = event.subjectId;
    query["topicid"] = event.topicId;
    query["start"] = "-1";
    // Tests for presence, not content: an id that is present but empty is still sent.
    if (event.conceptId)
        query["conceptid"] = *event.conceptId;
    return purchasedCourseList<RecordedLoading, NoRecorded, RecordedLoaded>(
        std::move(emit), [api = m_networkHelper, query = std::move(query)] { return api.getCourseRecorded(query); });
}

QCoro::Task<> PurchasedCourseBloc::loadCourseLiveUpcoming(LoadCourseLiveUpcoming event, Emit emit)
{
    // This query must be complete before `event` is moved into `call` below; reading the course id
    // or folder flag after that move would give moved-from values.
    tk::Json previousQuery = tk::Json::object();
    previousQuery["course_id"] = event.courseId;
    // The past classes are asked for from "0" whatever event.start says; that offset applies to
    // the live and upcoming request alone.
    previousQuery["start"] = "0";
    previousQuery["folder_wise_course"] = folderFlag(event.isFolderCourse);
    previousQuery["userid"] = LocalRepo().getUserId();
    const auto call = [api = m_networkHelper, event = std::move(event)]() -> QCoro::Task<CourseLiveUpcomingData> {
        if (event.isFolderCourse) {
            // Ready data saves only the live request; the past classes are still fetched by
            // `outcome`. For a course that is not a folder course the data is ignored.
            if (event.liveUpcomingData)
                co_return *event.liveUpcomingData;
            tk::Json query = tk::Json::object();
            query["course_id"] = event.courseId;
            query["start"] = event.start;
            query["live_status"] = "1,2";
            co_return co_await api.getFolderCourseLive(std::move(query));
        }
        // This endpoint takes the course as "courseid", while the folder one above takes
        // "course_id"; the keys are not interchangeable.
        tk::Json query = tk::Json::object();
        query["courseid"] = event.courseId;
        query["start"] = event.start;
        co_return co_await api.getCourseLiveUpcoming(std::move(query));
    };
    // Both requests must answer before anything is shown; the emptiness
    // test comes before the configuration may hide the past classes.
    const auto outcome = [api = m_networkHelper, previousQuery = std::move(previousQuery)](
                             CourseLiveUpcomingData liveUpcoming) -> QCoro::Task<PurchasedCourseState> {
        // Sent only after the live answer has arrived, so the two requests run one after the
        // other. If this one fails, the live answer is dropped and the load ends in
        // PurchasedCourseError.
        QList<CourseRecordData> previous = co_await api.getPreviousLiveClasses(previousQuery);
        // With 0 live, 0 upcoming and 3 past classes, this test does not hold. If the
        // configuration then hides the past ones, the result is LiveUpcomingLoaded with three
        // empty lists, not NoLiveUpcoming.
        if (previous.isEmpty() && liveUpcoming.live.isEmpty() && liveUpcoming.upcoming.isEmpty())
            co_return NoLiveUpcoming{};
        if (hidesPreviousLive())
            previous.clear();
        co_return LiveUpcomingLoaded{.liveUpcoming = std::move(liveUpcoming), .previousLive = std::move(previous)};
    };
    // Both callables are copied into the request's frame, so they outlast these locals.
    return purchasedCourseRequest(std::move(emit), LiveUpcomingLoading{}, call, outcome);
}

QCoro::Task<> PurchasedCourseBloc::loadCourseTimeTable(LoadCourseTimeTable event, Emit emit)
{
    tk::Json query = tk::Json::object();
    query["courseid"] = event.courseId;
    query["start"] = event.start;
    return purchasedCourseList<CourseTimetableLoading, NoCourseTimetable, CourseTimetableLoaded>(
        std::move(emit), [api = m_networkHelper, query = std::move(query)] { return api.getCourseTimeTable(query); });
}

QCoro::Task<> PurchasedCourseBloc::loadCourseTestSeries(LoadCourseTestSeries event, Emit emit)
{
    tk::Json query = tk::Json::object();
    query["courseid"] = event.courseId;
    query["start"] = event.start;
    query["userid"] = LocalRepo().getUserId();
    query["folder_wise_course"] = folderFlag(event.isFolderCourse);
    return purchasedCourseList<CourseTestSeriesLoading, NoCourseTestSeries, CourseTestSeriesLoaded>(
        std::move(emit), [api = m_networkHelper, query = std::move(query)] { return api.getCourseTestSeries(query); });
}

QCoro::Task<> PurchasedCourseBloc::loadCourseQuiz(LoadCourseQuiz event, Emit emit)
{
    tk::Json query = tk::Json::object();
    query["courseid"] = event.courseId;
    query["userid"] = LocalRepo().getUserId();
    return purchasedCourseList<CourseQuizLoading, NoCourseQuiz, CourseQuizLoaded>(
        std::move(emit), [api = m_networkHelper, query = std::move(query)] { return api.getCourseQuiz(query); });
}

QCoro::Task<> PurchasedCourseBloc::loadCourseRecordedUpcoming(LoadCourseRecordedUpcoming event, Emit emit)
{
    tk::Json query = tk::Json::object();
    query["courseid"] = event.courseId;
    query["start"] = event.start;
    return purchasedCourseRequest(
        std::move(emit), CourseRecordedUpcomingLoading{},
        [api = m_networkHelper, query = std::move(query)] { return api.getCourseRecordedUpcoming(query); },
        [](CourseRecordedUpcomingData data) -> QCoro::Task<PurchasedCourseState> {
            // Passed on without an empty test, as this load has no no-data state; that is why it
            // does not use purchasedCourseList.
            co_return CourseRecordedUpcomingLoaded{std::move(data)};
        });
}

QCoro::Task<> PurchasedCourseBloc::loadCoursePreviousLive(LoadCoursePreviousLive event, Emit emit)
{
    tk::Json query = tk::Json::object();
    // The course id, folder flag and user id go out only for a course's own list; otherwise the
    // offset is the whole query.
    if (event.isCourseScoped) {
        query["course_id"] = event.courseId;
        query["start"] = event.start;
        query["folder_wise_course"] = folderFlag(event.isFolderCourse);
        query["userid"] = LocalRepo().getUserId();
    } else {
        query["start"] = event.start;
    }
    // Only the first page of every course's classes can be "none at all"; a
    // later empty page, or the course's own list, is just an empty page.
    const bool emptyMeansNone = !event.isCourseScoped && event.start == u"0";
    // No loading state is emitted, so the state before this load stays current until the answer or
    // an error replaces it.
    return purchasedCourseRequest(
        std::move(emit), std::nullopt,
        [api = m_networkHelper, query = std::move(query)] { return api.getPreviousLiveClasses(query); },
        [emptyMeansNone](QList<CourseRecordData> previous) -> QCoro::Task<PurchasedCourseState> {
            // For an empty answer without course scope, start "0" gives NoPreviousLiveData, while
            // start "20" gives PreviousLiveLoaded with an empty list. With course scope both give
            // the empty loaded list.
            if (previous.isEmpty() && emptyMeansNone)
                co_return NoPreviousLiveData{};
            co_return PreviousLiveLoaded{std::move(previous)};
        });
}
