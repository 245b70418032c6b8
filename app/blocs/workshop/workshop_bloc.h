#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/workshop/workshop_event.h"
#include "app/blocs/workshop/workshop_state.h"
#include "toolkit/bloc/bloc.h"

// The app-wide controller of the workshop list. A failure, a workshop whose
// dates do not parse included, becomes WorkShopErrorState with its text.
class WorkshopBloc final : public tk::Bloc<WorkshopEvent, WorkshopState> {
public:
    explicit WorkshopBloc(NetworkHelper networkHelper);

private:
    using Emit = tk::Emitter<WorkshopState>;

    QCoro::Task<> getWorkShop(FetchWorkShopEvent event, Emit emit);

    NetworkHelper m_networkHelper;
};
