/*
 * Answers five catalogue events, each with one API request whose outcome becomes a state. Four of
 * them fetch a list and share `loadList`, which differs per event in the request and in the state
 * used for an empty answer; the fifth fetches a single course and has no empty outcome. Failures
 * of all five pass through `failureState`. Every request holds its own copy of the API client and
 * of its query, so it needs nothing from the event after the handler returns.
 */
#include "app/blocs/folder_level_courses/folder_level_courses_bloc.h"

#include "app/blocs/bloc_steps.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/json.h"

#include <exception>
#include <utility>

namespace {

using State = FolderLevelCoursesState;

// Copies each field under its own name, always as text, so a number such as a parent id is sent as
// a string. An empty map gives an empty object, not null.
tk::Json queryJson(const CourseQueryFields& fields)
{
    tk::Json json = tk::Json::object();
    // An explicit iterator is used because a range-based loop over a `QMap` yields the values
    // without their keys.
    for (auto field = fields.cbegin(); field != fields.cend(); ++field)
        json[field.key().toStdString()] = field.value();
    return json;
}

State failureState(const std::exception_ptr& error)
{
    return FolderLevelCoursesError{.message = QString::fromStdString(tk::describeError(error))};
}

// Loading, then the list (`Empty` when it has no entry) or the failure.
template<typename Empty, typename Call>
QCoro::Task<> loadList(tk::Emitter<State> emit, Call call)
{
    // `Empty` cannot be deduced from the arguments, so each caller names it, and with it chooses
    // how an empty list is told apart from other outcomes.
    return bloc_steps::loadThen(
        std::move(emit), State(FolderLevelCoursesLoading{}), std::move(call),
        [](QList<AllCourseData> courses) -> State {
            if (courses.isEmpty())
                return Empty{};
            return FolderLevelCoursesLoaded{std::move(courses)};
        },
        failureState);
}

} // namespace

FolderLevelCoursesBloc::FolderLevelCoursesBloc(NetworkHelper networkHelper)
    : tk::Bloc<FolderLevelCoursesEvent, FolderLevelCoursesState>(FolderLevelCoursesInitial{}),
      m_networkHelper(std::move(networkHelper))
{
    // Each event type needs its own registration here; adding one to the event variant alone does
    // not connect it to a loader.
    on<LoadFolderCourses>([this](LoadFolderCourses e, Emit emit) { return loadFolderLevelCourses(e, emit); });
    on<LoadFilterFolderCourses>(
        [this](LoadFilterFolderCourses e, Emit emit) { return loadFilterFolderCourses(e, emit); });
    on<LoadFreeFolderCourses>([this](LoadFreeFolderCourses e, Emit emit) { return loadFreeFolderCourses(e, emit); });
    on<LoadFolderCourseById>([this](LoadFolderCourseById e, Emit emit) { return loadFolderCourseById(e, emit); });
    on<LoadFolderCoursesParent>(
        [this](LoadFolderCoursesParent e, Emit emit) { return loadFolderLevelCourseParentData(e, emit); });
}

QCoro::Task<> FolderLevelCoursesBloc::loadFolderLevelCourses(LoadFolderCourses event, Emit emit)
{
    return loadList<FolderLevelCoursesNoData>(std::move(emit), [api = m_networkHelper, q = queryJson(event.queries)] {
        return api.getFolderLevelCourses(q);
    });
}

QCoro::Task<> FolderLevelCoursesBloc::loadFilterFolderCourses(LoadFilterFolderCourses event, Emit emit)
{
    return loadList<FolderLevelCoursesNoData>(std::move(emit), [api = m_networkHelper, q = queryJson(event.queries)] {
        return api.getFilterFolderLevelCourses(q);
    });
}

QCoro::Task<> FolderLevelCoursesBloc::loadFreeFolderCourses(LoadFreeFolderCourses event, Emit emit)
{
    return loadList<FolderLevelCoursesNoData>(std::move(emit), [api = m_networkHelper, q = queryJson(event.queries)] {
        return api.getFreeFolderLevelCourses(q);
    });
}

QCoro::Task<> FolderLevelCoursesBloc::loadFolderCourseById(LoadFolderCourseById event, Emit emit)
{
    // The id is the whole query here, so it is built by hand instead of from a map of fields.
    tk::Json query = tk::Json::object();
    query["id"] = event.courseId;
    // The API client fails an empty list: an unknown id is a failure.
    return bloc_steps::loadThen(
        std::move(emit), State(FolderLevelCoursesLoading{}),
        [api = m_networkHelper, query = std::move(query)] { return api.getFolderCourseById(query); },
        [](AllCourseData course) -> State { return FolderCourseByIdLoaded{std::move(course)}; }, failureState);
}

QCoro::Task<> FolderLevelCoursesBloc::loadFolderLevelCourseParentData(LoadFolderCoursesParent event, Emit emit)
{
    // An empty level above a folder gets its own state, so the screen can tell it from an empty
    // folder level.
    return loadList<ParentFolderLevelCoursesNoData>(
        std::move(emit),
        [api = m_networkHelper, q = queryJson(event.queries)] { return api.getFolderLevelCoursesParent(q); });
}
