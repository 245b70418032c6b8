#include "app/blocs/help/help_bloc.h"

#include "app/api/custom_response_model.h"
#include "app/blocs/bloc_steps.h"
#include "toolkit/json/json.h"

#include <utility>

HelpBloc::HelpBloc(NetworkHelper networkHelper)
    : tk::Bloc<HelpEvent, HelpState>(HelpInitial{}), m_networkHelper(std::move(networkHelper))
{
    on<LoadHelp>([this](LoadHelp event, Emit emit) { return loadHelp(std::move(event), std::move(emit)); });
}

QCoro::Task<> HelpBloc::loadHelp(LoadHelp event, Emit emit)
{
    return bloc_steps::loadThen(
        std::move(emit), HelpState(HelpLoading{}),
        [api = m_networkHelper, event = std::move(event)] {
            tk::Json body = {{"email", event.email}, {"issue", event.issue},       {"reason", event.reason},
                             {"phone", event.phone}, {"username", event.userName}, {"photo", event.photo}};
            return api.postHelp(std::move(body));
        },
        [](const CustomResponseModel&) -> HelpState { return HelpSubmitted{}; },
        [](const std::exception_ptr& error) -> HelpState {
            return HelpError{.message = QString::fromStdString(tk::describeError(error))};
        });
}
