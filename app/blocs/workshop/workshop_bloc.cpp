/*
 * Handles FetchWorkShopEvent through the shared load step, which gets the loading state, the list
 * request and the functions that map a reply or a failure to a state.
 */
#include "app/blocs/workshop/workshop_bloc.h"

#include "app/blocs/bloc_steps.h"
#include "app/models/courses/work_shop_response.h"
#include "toolkit/async/uncaught_error.h"

#include <utility>

WorkshopBloc::WorkshopBloc(NetworkHelper networkHelper)
    : tk::Bloc<WorkshopEvent, WorkshopState>(WorkshopInitialState{}), m_networkHelper(std::move(networkHelper))
{
    on<FetchWorkShopEvent>(
        [this](FetchWorkShopEvent event, Emit emit) { return getWorkShop(std::move(event), std::move(emit)); });
}

QCoro::Task<> WorkshopBloc::getWorkShop(FetchWorkShopEvent, Emit emit)
{
    // The closure holds its own client, since this function returns before the task it hands back
    // has finished.
    return bloc_steps::loadThen(
        std::move(emit), WorkshopState(WorkshopLoadingState{}),
        [api = m_networkHelper] { return api.getWorkShopList(); },
        [](WorkShopResponse response) -> WorkshopState {
            // The missing list is tested first, so isEmpty never runs on an absent value.
            if (!response.data || response.data->isEmpty())
                return WorkshopNoDataState{};
            return WorkshopsLoadedState{tk::Identity(std::move(*response.data))};
        },
        [](const std::exception_ptr& error) -> WorkshopState {
            return WorkShopErrorState{.message = QString::fromStdString(tk::describeError(error))};
        });
}
