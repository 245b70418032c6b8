#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/ask_doubt/ask_doubt_event.h"
#include "app/blocs/ask_doubt/ask_doubt_state.h"
#include "toolkit/bloc/bloc.h"

// The app-wide controller of an instant doubt: each LoadApi sends the
// picture's URL to the doubt service, AskDoubtLoading first, then the
// question with its matches, AskDoubtNoData when there are none (an
// unreachable service counts as none), or AskDoubtError with the failure's
// text (another success status, a reply that does not read). It keeps only
// its last state.
class AskDoubtBloc final : public tk::Bloc<AskDoubtEvent, AskDoubtState> {
public:
    explicit AskDoubtBloc(NetworkHelper networkHelper);

private:
    using Emit = tk::Emitter<AskDoubtState>;

    QCoro::Task<> loadAnswersList(LoadApi event, Emit emit);

    NetworkHelper m_networkHelper;
};
