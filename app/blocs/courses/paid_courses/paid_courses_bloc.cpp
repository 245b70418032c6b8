#include "app/blocs/courses/paid_courses/paid_courses_bloc.h"

#include "app/models/configuration/configuration_model.h"
#include "app/storage/local_repo.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/json.h"

#include <QTimer>

#include <qcoro/qcorotimer.h>

#include <exception>
#include <optional>
#include <utility>

namespace {

using Emit = tk::Emitter<PaidCoursesState>;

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
    if (!configuration)
        return QStringLiteral("0");
    return configuration->courseRemoteConfig.EXPIRY_DATE_ENABLED.value_or(QStringLiteral("0"));
}

// `loading`, then what `outcome` makes of the result of `call`, or
// CourseError with the failure's text. `call` holds the API client it sends
// through, so the request outlives a controller closed meanwhile; nothing is
// emitted then.
template<typename Call, typename Outcome>
QCoro::Task<> paidCoursesRequest(Emit emit, PaidCoursesState loading, Call call, Outcome outcome)
{
    emit(std::move(loading));
    std::optional<PaidCoursesState> next;
    try {
        next = outcome(co_await call());
    } catch (...) {
        next = paidCoursesFailure(std::current_exception());
    }
    emit(std::move(*next));
}

// `loading`, then the state `read` makes of a stored list. The read waits
// for the next turn of the event loop, so that the network event a screen
// sends right after this one shows its loading state first (an equal state
// is dropped) and never puts a spinner over the stored list. A store that
// does not read leaves the loading state for that network load and goes to
// the uncaught-error handler.
template<typename Read>
QCoro::Task<> paidCoursesCacheRead(Emit emit, PaidCoursesState loading, Read read)
{
    emit(std::move(loading));
    QTimer turn;
    turn.setSingleShot(true);
    turn.start(0);
    co_await qCoro(turn).waitForTimeout();
    if (emit.isDone())
        co_return;
    std::optional<PaidCoursesState> next;
    try {
        next = read();
    } catch (...) {
        tk::reportUncaught(std::current_exception());
        co_return;
    }
    emit(std::move(*next));
}

QString myCourseTypeName(MyCourseType type)
{
    switch (type) {
    case MyCourseType::all:
        break;
    }
    return QStringLiteral("all");
}

PaidCoursesState subCategoriesOutcome(QList<CourseSubCategoryDataModel> subCategories)
{
    if (subCategories.isEmpty())
        return NoSubCategories{};
    return SubCategoriesLoaded{.subCategories = std::move(subCategories)};
}

} // namespace

template<typename E>
void PaidCoursesBloc::handle(QCoro::Task<> (PaidCoursesBloc::*handler)(E, Emit))
{
    on<E>([this, handler](E event, Emit emit) { return (this->*handler)(std::move(event), std::move(emit)); });
}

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
    return paidCoursesRequest(
        std::move(emit), MyCoursesLoading{},
        [api = m_networkHelper, type = event.type] {
            tk::Json query = tk::Json::object();
            query["userid"] = LocalRepo().getUserId();
            query["type"] = myCourseTypeName(type);
            return api.getMyCourse(std::move(query));
        },
        [](QList<MyCourseData> courses) -> PaidCoursesState {
            if (courses.isEmpty())
                return NoCourses{};
            return MyCoursesLoaded{.courses = std::move(courses), .expiryDateEnabled = expiryDateSwitch()};
        });
}

QCoro::Task<> PaidCoursesBloc::loadAllCourses(LoadAllCourses event, Emit emit)
{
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
        return MyCoursesLoaded{.courses = std::move(courses), .expiryDateEnabled = expiryDateSwitch()};
    });
}

QCoro::Task<> PaidCoursesBloc::loadAllCoursesCache(LoadAllCoursesCache, Emit emit)
{
    return paidCoursesCacheRead(std::move(emit), AllCoursesLoading{}, []() -> PaidCoursesState {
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
            return CourseByIdLoaded{.courses = std::move(courses)};
        });
}

QCoro::Task<> PaidCoursesBloc::loadCourseByModel(LoadCourseByModel event, Emit emit)
{
    emit(CourseByIdLoaded{.courses = {std::move(event.course)}});
    co_return;
}
