#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/orlenby_dashboard/orlenby_dashboard_event.h"
#include "app/blocs/orlenby_dashboard/orlenby_dashboard_state.h"
#include "app/storage/local_repo.h"
#include "toolkit/bloc/bloc.h"

// The course videos of one client's dashboard: the cached list first, then
// the server's, which replaces the cache unless it is empty (an empty answer
// never clears what is shown). Lists are shown ranked; the cache keeps the
// server's order.
class OrlenbyDashboardBloc final : public tk::Bloc<OrlenbyDashboardEvent, OrlenbyDashboardState> {
public:
    explicit OrlenbyDashboardBloc(NetworkHelper networkHelper);

    // A copy with the courses whose ids are the texts "1", "3" and "2" first,
    // in that order; the others keep theirs.
    [[nodiscard]] static QList<AllCourseData> ranked(QList<AllCourseData> courses);

private:
    using Emit = tk::Emitter<OrlenbyDashboardState>;

    QCoro::Task<> getDashboard(GetOrlenbyDashboardEvent event, Emit emit);

    NetworkHelper m_networkHelper;
    LocalRepo m_localRepo;
};
