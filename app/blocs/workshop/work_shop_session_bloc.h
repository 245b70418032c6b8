#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/workshop/work_shop_session_event.h"
#include "app/blocs/workshop/work_shop_session_state.h"
#include "toolkit/bloc/bloc.h"

// The app-wide controller of one workshop's sessions. Fetches are neither
// cancelled nor queued: the answer that arrives last decides the state.
class WorkShopSessionBloc final : public tk::Bloc<WorkShopSessionEvent, WorkShopSessionState> {
public:
    explicit WorkShopSessionBloc(NetworkHelper networkHelper);

private:
    using Emit = tk::Emitter<WorkShopSessionState>;

    QCoro::Task<> getWorkShopSession(FetchWorkShopSessionEvent event, Emit emit);

    NetworkHelper m_networkHelper;
};
