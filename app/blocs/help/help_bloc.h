#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/help/help_event.h"
#include "app/blocs/help/help_state.h"
#include "toolkit/bloc/bloc.h"

// The app-wide controller of the help form: each LoadHelp is posted as it
// is, HelpLoading first, then HelpSubmitted or HelpError with the failure's
// text. It keeps nothing of a submission; the form guards against a second
// one while the first is on its way.
class HelpBloc final : public tk::Bloc<HelpEvent, HelpState> {
public:
    explicit HelpBloc(NetworkHelper networkHelper);

private:
    using Emit = tk::Emitter<HelpState>;

    QCoro::Task<> loadHelp(LoadHelp event, Emit emit);

    NetworkHelper m_networkHelper;
};
