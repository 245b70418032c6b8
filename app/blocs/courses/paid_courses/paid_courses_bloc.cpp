/*
 * Turns each course list event into a task that emits states. Network events build a query and go
 * through paidCoursesRequest, which pairs an API call with the function that maps its result to a
 * state; cache events go through paidCoursesCacheRead instead, and a course handed over by a
 * screen is emitted at once. The callables own copies of the API client and the query, so they
 * need nothing from the handler that made them. The local store supplies the user id, the expiry
 * switch and the cached lists, and is only read here.
 */
#include "app/blocs/courses/paid_courses/paid_courses_bloc.h"

#include "app/blocs/bloc_steps.h"
#include "app/models/configuration/configuration_model.h"
#include "app/storage/local_repo.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/json.h"

#include <exception>
#include <optional>
#include <utility>

namespace {

using Emit = tk::Emitter<PaidCoursesState>;

// Starts from an empty object, so an empty query gives {} and not null. A name that occurs twice
// keeps its last value: ("exam", "a") then ("exam", "b") gives {"exam": "b"}.
tk::Json paidCoursesQueryJson(const PaidCoursesQuery& query)
{
    tk::Json fields = tk::Json::object();
    for (const auto& [name, value] : query)
        fields[name.toStdString()] = value;
    return fields;
}

PaidCoursesState paidCoursesFailure(const std::exception_ptr& error)
{
    return CourseError{.message = QString::fromStdString(tk::describeError(error))};
}

// The stored configuration's course EXPIRY_DATE_ENABLED, "0" without one.
QString expiryDateSwitch()
{
    const std::optional<ConfigurationModel> configuration = LocalRepo().getConfiguration();
    // Two cases fall back to "0": no stored configuration at all, and one that leaves the value
    // out.
    if (!configuration)
        return QStringLiteral("0");
    return configuration->courseRemoteConfig.EXPIRY_DATE_ENABLED.value_or(QStringLiteral("0"));
}

// `loading`, then what `outcome` makes of the result of `call`, or
// CourseError with the failure's text.
template<typename Call, typename Outcome>
QCoro::Task<> paidCoursesRequest(Emit emit, PaidCoursesState loading, Call call, Outcome outcome)
{
    return bloc_steps::loadThen(std::move(emit), std::move(loading), std::move(call), std::move(outcome),
                                paidCoursesFailure);
}

// `loading`, then the state `read` makes of a stored list, on the next turn
// of the event loop. A store that does not read leaves the loading state for
// the network load and goes to the uncaught-error handler.
template<typename Read>
QCoro::Task<> paidCoursesCacheRead(Emit emit, PaidCoursesState loading, Read read)
{
    return bloc_steps::readAfterTurn(std::move(emit), std::move(loading), std::move(read),
                                     [](const std::exception_ptr& error) -> std::optional<PaidCoursesState> {
                                         tk::reportUncaught(error);
                                         return std::nullopt;
                                     });
}

QString myCourseTypeName(MyCourseType type)
{
    // Without a default label, a compiler that checks enum switches can point here when
    // MyCourseType gains a value. Until such a value has its own case, it is sent as "all".
    switch (type) {
    case MyCourseType::all:
        break;
    }
    return QStringLiteral("all");
}

// Shared by loadTobrinetFilterCourses and loadSubCategories, so both report an empty answer in the
// same way.
PaidCoursesState subCategoriesOutcome(QList<CourseSubCategoryDataModel> subCategories)
{
    if (subCategories.isEmpty())
        return NoSubCategories{};
    return SubCategoriesLoaded{.subCategories = std::move(subCategories)};
}

} // namespace

// E is deduced from the handler's own parameter, so an event cannot be registered with a handler
// meant for another one.
template<typename E>
void PaidCoursesBloc::handle(QCoro::Task<> (PaidCoursesBloc::*handler)(E, Emit))
{
    on<E>([this, handler](E event, Emit emit) { return (this->*handler)(std::move(event), std::move(emit)); });
}

// Each alternative of PaidCoursesEvent is registered here; a new event needs its own line as well
// as its handler.
PaidCoursesBloc::PaidCoursesBloc(NetworkHelper networkHelper)
    : tk::Bloc<PaidCoursesEvent, PaidCoursesState>(PaidCoursesInitial{}), m_networkHelper(std::move(networkHelper))
{
    handle(&PaidCoursesBloc::loadMyCourses);
    handle(&PaidCoursesBloc::loadAllCourses);
    handle(&PaidCoursesBloc::loadTobrinetFilterCourses);
    handle(&PaidCoursesBloc::loadMyCoursesCache);
    handle(&PaidCoursesBloc::loadAllCoursesCache);
    handle(&PaidCoursesBloc::loadSubCategories);
    handle(&PaidCoursesBloc::loadCourseById);
    handle(&PaidCoursesBloc::loadCourseByModel);
}

QCoro::Task<> PaidCoursesBloc::loadMyCourses(LoadMyCourses event, Emit emit)
{
    // The handler is not a coroutine: it hands back the helper's task, and its parameters are gone
    // once it returns. The lambdas therefore capture by value; a reference to `event` would dangle
    // while the request waits.
    return paidCoursesRequest(
        std::move(emit), MyCoursesLoading{},
        [api = m_networkHelper, type = event.type] {
            tk::Json query = tk::Json::object();
            // Read inside the call, so the id is the one stored when the request is made.
            query["userid"] = LocalRepo().getUserId();
            query["type"] = myCourseTypeName(type);
            return api.getMyCourse(std::move(query));
        },
        [](QList<MyCourseData> courses) -> PaidCoursesState {
            if (courses.isEmpty())
                return NoCourses{};
            // The switch is looked up after the answer has arrived, so it follows the
            // configuration stored at that moment.
            return MyCoursesLoaded{.courses = std::move(courses), .expiryDateEnabled = expiryDateSwitch()};
        });
}

QCoro::Task<> PaidCoursesBloc::loadAllCourses(LoadAllCourses event, Emit emit)
{
    // `narrowed` must be worked out here, because the outcome sees only the course list: an empty
    // query gives false, one holding an "exam_name" pair gives true.
    return paidCoursesRequest(
        std::move(emit), AllCoursesLoading{},
        [api = m_networkHelper, query = paidCoursesQueryJson(event.query)] { return api.getAllCourse(query); },
        [narrowed = !event.query.isEmpty()](QList<AllCourseData> courses) -> PaidCoursesState {
            if (courses.isEmpty())
                return NoCourses{};
            return AllCoursesLoaded{.courses = std::move(courses), .narrowed = narrowed};
        });
}

QCoro::Task<> PaidCoursesBloc::loadTobrinetFilterCourses(LoadTobrinetFilterCourses event, Emit emit)
{
    return paidCoursesRequest(
        std::move(emit), CoursesLoading{},
        [api = m_networkHelper, query = paidCoursesQueryJson(event.query)] {
            return api.getCourseSubCategories(query);
        },
        subCategoriesOutcome);
}

QCoro::Task<> PaidCoursesBloc::loadMyCoursesCache(LoadMyCoursesCache, Emit emit)
{
    return paidCoursesCacheRead(std::move(emit), MyCoursesLoading{}, []() -> PaidCoursesState {
        QList<MyCourseData> courses = LocalRepo().getMyCourses();
        // An empty stored list is still MyCoursesLoaded, unlike an empty network answer, which
        // becomes NoCourses.
        return MyCoursesLoaded{.courses = std::move(courses), .expiryDateEnabled = expiryDateSwitch()};
    });
}

QCoro::Task<> PaidCoursesBloc::loadAllCoursesCache(LoadAllCoursesCache, Emit emit)
{
    return paidCoursesCacheRead(std::move(emit), AllCoursesLoading{}, []() -> PaidCoursesState {
        // `narrowed` keeps its default of false, and an empty store gives an empty loaded list.
        return AllCoursesLoaded{.courses = LocalRepo().getAllCourses()};
    });
}

QCoro::Task<> PaidCoursesBloc::loadSubCategories(LoadSubCategories event, Emit emit)
{
    tk::Json query = tk::Json::object();
    query["exam"] = event.exam;
    return paidCoursesRequest(
        std::move(emit), CoursesLoading{},
        [api = m_networkHelper, query = std::move(query)] { return api.getCourseSubCategories(query); },
        subCategoriesOutcome);
}

QCoro::Task<> PaidCoursesBloc::loadCourseById(LoadCourseById event, Emit emit)
{
    tk::Json query = tk::Json::object();
    query["id"] = event.id;
    return paidCoursesRequest(
        std::move(emit), CoursesLoading{},
        [api = m_networkHelper, query = std::move(query)] { return api.getCourseById(query); },
        [](QList<AllCourseData> courses) -> PaidCoursesState {
            // There is no empty test: an unknown id answered with an empty list arrives as
            // CourseByIdLoaded with no courses, so a reader must check before taking the first.
            return CourseByIdLoaded{.courses = std::move(courses)};
        });
}

// Needs no request, so no loading state comes first, and the list holds exactly the one course.
// The co_return is what makes this a coroutine and so lets it return a task.
QCoro::Task<> PaidCoursesBloc::loadCourseByModel(LoadCourseByModel event, Emit emit)
{
    emit(CourseByIdLoaded{.courses = {std::move(event.course)}});
    co_return;
}
