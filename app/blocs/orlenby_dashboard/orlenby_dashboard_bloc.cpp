#include "app/blocs/orlenby_dashboard/orlenby_dashboard_bloc.h"

#include "app/storage/orlenby_local_repo_ext.h"
#include "app/storage/session_generation.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/json.h"

#include <algorithm>
#include <utility>

namespace {

// Only the texts rank first: an id sent as the number 1 ranks with the rest.
int orlenbyCourseRank(const AllCourseData& course)
{
    if (course.id == tk::Json("1"))
        return 0;
    if (course.id == tk::Json("3"))
        return 1;
    if (course.id == tk::Json("2"))
        return 2;
    return 3;
}

} // namespace

OrlenbyDashboardBloc::OrlenbyDashboardBloc(NetworkHelper networkHelper)
    : tk::Bloc<OrlenbyDashboardEvent, OrlenbyDashboardState>(OrlenbyDashboardInitialState{}),
      m_networkHelper(std::move(networkHelper))
{
    on<GetOrlenbyDashboardEvent>(
        [this](GetOrlenbyDashboardEvent event, Emit emit) { return getDashboard(std::move(event), std::move(emit)); });
}

QList<AllCourseData> OrlenbyDashboardBloc::ranked(QList<AllCourseData> courses)
{
    std::stable_sort(courses.begin(), courses.end(), [](const AllCourseData& left, const AllCourseData& right) {
        return orlenbyCourseRank(left) < orlenbyCourseRank(right);
    });
    return courses;
}

QCoro::Task<> OrlenbyDashboardBloc::getDashboard(GetOrlenbyDashboardEvent, Emit emit)
{
    emit(OrlenbyDashboardLoadingState{});
    const NetworkHelper api = m_networkHelper;
    const LocalRepo repo = m_localRepo;
    try {
        const std::optional<QList<AllCourseData>> cached = OrlenbyLocalRepoExt::getOrlenbyDashboardCourses(repo);
        if (cached && !cached->isEmpty())
            emit(OrlenbyDashboardLoadedState{ranked(*cached)});
        const SessionFence session;
        QList<AllCourseData> courses = co_await api.getCourseVideosForDashboard();
        if (courses.isEmpty() || !session.holds())
            co_return;
        (void)co_await OrlenbyLocalRepoExt::setOrlenbyDashboardCourses(repo, courses);
        emit(OrlenbyDashboardLoadedState{ranked(std::move(courses))});
    } catch (...) {
        emit(
            OrlenbyDashboardErrorState{.message = QString::fromStdString(tk::describeError(std::current_exception()))});
    }
}
